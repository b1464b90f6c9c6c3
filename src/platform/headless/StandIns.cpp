/*
 * Answers for the network, the notifier and the browser. Tests put events and reports into public
 * queues, from which they are taken oldest first, and what the game asks for is noted in public
 * lists or the transcript. Only a browser that was given a real one passes the making of views on
 * to it.
 */
#include "platform/headless/StandIns.h"

#include <sstream>

#include "platform/Ready.h"

namespace platform {

namespace {

template <class T>
std::optional<T> takeOldest(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

// Notes calls in the browser that made it and takes its events from there too. Its destructor
// still writes to that browser, so the browser must outlive the view.
class NotingView final : public WebView {
public:
    NotingView(HeadlessBrowser& browser, int width, int height) : browser_(browser) {
        note("view", width, height);
    }
    ~NotingView() override { note("dispose"); }

    void load(const std::string& address) override { note("load", address); }
    std::optional<WebEvent> nextEvent() override { return takeOldest(browser_.events); }
    void decide(bool allowed) override { note(allowed ? "allow" : "refuse"); }
    bool busy() const override { return false; }
    void tap(int x, int y) override { note("tap", x, y); }
    void scroll(int, int, int right, int down) override { note("scroll", right, down); }
    void type(const std::string& text) override { note("type", text); }
    void edit(EditKey key) override { note("edit", static_cast<int>(key)); }

private:
    // Joins the call and its details with spaces, so that a tap at 10 and 20 becomes "tap 10 20".
    template <class... Details>
    void note(const char* call, const Details&... details) {
        std::ostringstream line;
        line << call;
        ((line << ' ' << details), ...);
        browser_.calls.push_back(line.str());
    }

    HeadlessBrowser& browser_;
};

}  // namespace

std::future<HttpResponse> OfflineHttp::send(HttpRequest request) {
    // The address is kept even though the request goes nowhere.
    asked.push_back(request.address);
    return ready(HttpResponse::notSent("there is no network"));
}

std::optional<Notifier::Report> HeadlessNotifier::nextReport() {
    return takeOldest(reports);
}

std::unique_ptr<WebView> HeadlessBrowser::createView(int width, int height, double zoom) {
    if (real_) return real_->createView(width, height, zoom);
    return std::make_unique<NotingView>(*this, width, height);
}

std::future<bool> HeadlessBrowser::openOutside(const std::string& address) {
    // The address is noted even when opensOutside makes the answer false.
    transcript_.add("trace", "open outside " + address);
    return ready(opensOutside);
}

}  // namespace platform
