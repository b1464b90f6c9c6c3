#pragma once

#include <deque>
#include <vector>

#include "platform/Browser.h"
#include "platform/Http.h"
#include "platform/Notifier.h"
#include "platform/headless/Transcript.h"

// What a headless device has in place of the world outside. Tests play that world's part.

namespace platform {

/// A network that is never there.
class OfflineHttp final : public Http {
public:
    std::future<HttpResponse> send(HttpRequest request) override;

    std::vector<std::string> asked;  ///< the addresses so far
};

/// A notifier that reports what a test gives it.
class HeadlessNotifier final : public Notifier {
public:
    std::vector<std::string> supportedStyles() const override { return styles; }
    void subscribe(const std::vector<std::string>& preferred) override { subscribed = preferred; }
    std::optional<Report> nextReport() override;

    std::vector<std::string> styles;
    std::vector<std::string> subscribed;
    std::deque<Report> reports;
};

/// A browser that opens nothing outside, but writes the address to the trace log. Unless it is
/// given a real one to make its views, they note what they are told and report what a test says.
class HeadlessBrowser final : public Browser {
public:
    HeadlessBrowser(Transcript& transcript, Browser* real) : transcript_(transcript), real_(real) {}

    std::unique_ptr<WebView> createView(int width, int height, double zoom) override;
    std::future<bool> openOutside(const std::string& address) override;

    std::vector<std::string> calls;  ///< such as "view 640 900", "tap 10 20" and "dispose"
    std::deque<WebEvent> events;
    bool opensOutside = true;

private:
    Transcript& transcript_;
    Browser* real_;
};

}  // namespace platform
