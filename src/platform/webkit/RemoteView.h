#pragma once

#include <chrono>

#include "platform/Browser.h"
#include "platform/webkit/Channel.h"

namespace platform {

/// The game's end of a web view. WebKit runs in a program of its own, the viewer, which lives as
/// long as this object: so it cannot stall a frame or crash the game, and its memory comes back.
/// If the viewer has died, the next `load` starts another.
class RemoteView final : public WebView {
public:
    RemoteView(int width, int height, double zoom);
    ~RemoteView() override;
    RemoteView(const RemoteView&) = delete;
    RemoteView& operator=(const RemoteView&) = delete;

    void load(const std::string& address) override;
    std::optional<WebEvent> nextEvent() override;
    void decide(bool allowed) override;
    bool busy() const override;

    void tap(int x, int y) override;
    void scroll(int x, int y, int right, int down) override;
    void type(const std::string& text) override;
    void edit(EditKey key) override;

private:
    using Clock = std::chrono::steady_clock;

    void startViewer();
    void closeViewer();
    void tell(channel::Word word, std::string_view text = {});
    WebEvent takePicture();

    int width_;
    int height_;
    double zoom_;
    int socket_ = -1;
    int picture_ = -1;
    bool gone_ = false;
    bool loading_ = false;
    Clock::time_point lastStir_;
    std::string trouble_;  ///< why the viewer could not be started, if that is known
};

}  // namespace platform
