#pragma once

#include <webkit2/webkit2.h>

#include <deque>

#include "platform/webkit/Channel.h"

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
    static gboolean onPolicy(Viewer* self, WebKitPolicyDecision* decision,
                             WebKitPolicyDecisionType type);
    static void onLoadChanged(Viewer* self, WebKitLoadEvent event);
    static gboolean onLoadFailed(Viewer* self, WebKitLoadEvent, const char*, const GError* error);
    static void onCrash();
    static gboolean onDamage(Viewer* self);

    void answer(bool allowed);
    void sendPicture();

    int width_;
    int height_;
    GtkWidget* window_;
    WebKitWebView* view_;
    std::deque<WebKitPolicyDecision*> undecided_;
    bool loadFailed_ = false;
    bool changed_ = false;
    bool pictureTaken_ = true;
};

}  // namespace platform
