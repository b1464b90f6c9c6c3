#pragma once

#include <webkit2/webkit2.h>

#include "platform/webkit/Channel.h"
#include "platform/webkit/viewer/Questions.h"

namespace platform {

/// A sandboxed WebKit view in a window that is never shown. It does what the game tells it, asks
/// the game before it goes anywhere, and sends its picture whenever that changes.
class Viewer {
public:
    Viewer(int width, int height, double zoom);
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    void obey(const channel::Message& message);

private:
    enum class Verdict { Awaited, Allowed, Refused };

    static gboolean onPolicy(Viewer* self, WebKitPolicyDecision* decision,
                             WebKitPolicyDecisionType type);
    static void onResource(Viewer* self, WebKitWebResource* resource, WebKitURIRequest* request);
    static void onPageRequest(Viewer* self, WebKitURIRequest* request, WebKitURIResponse* redirect);
    static void onLoadChanged(Viewer* self, WebKitLoadEvent event);
    static gboolean onLoadFailed(Viewer* self, WebKitLoadEvent, const char*, const GError* error);
    static void onCrash();
    static gboolean onDamage(Viewer* self);

    void vetRequest(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
    void vetPage(const std::string& address);
    void releaseResponse(bool allowed);
    void sendPicture();

    int width_;
    int height_;
    GtkWidget* window_;
    WebKitWebView* view_;
    Questions questions_;
    unsigned pageNumber_ = 0;  ///< counts the addresses that the whole page has set out for
    Verdict pageVerdict_ = Verdict::Allowed;  ///< the game's, on the last of them
    std::function<void(bool)> heldResponse_;  ///< has come before the verdict
    bool loadFailed_ = false;
    bool changed_ = false;
    bool pictureTaken_ = true;
};

}  // namespace platform
