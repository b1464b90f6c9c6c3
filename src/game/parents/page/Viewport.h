#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/Engine.h"

namespace platform {
class WebView;
struct WebEvent;
}  // namespace platform

namespace game {

/// A web view on the native display list, hidden until `show`. It draws the page, and passes on
/// taps, drags, the wheel and typing. Whatever is not a web address it neither loads nor follows.
class Viewport : public Image {
public:
    /// `zoom` is screen pixels to a pixel of the page.
    Viewport(const Rect& area, double zoom);
    ~Viewport() override;

    void load(const std::string& address);
    void show();

    Signal<> loaded;
    Signal<const std::string&> failed;
    /// No page can open here at all, and the reason.
    Signal<const std::string&> unavailable;
    /// Asked before the view goes to a web address, but not for the frames that a page embeds. If
    /// it is absent, the view goes.
    std::function<bool(const std::string&)> mayGoTo;

protected:
    Rect canvas() const override { return {0, 0, size_.x, size_.y}; }
    void onDispose() override;

private:
    void poll();
    void handle(platform::WebEvent event);
    bool vet(const std::string& address);
    void follow(const Touch& touch);
    void scrollBy(Vec2 pixels);

    Vec2 size_;
    double zoom_;
    std::unique_ptr<platform::WebView> view_;
    Vec2 pressedAt_;  ///< the wheel, too, scrolls what lies here
    Vec2 draggedTo_;
    bool dragging_ = false;
};

}  // namespace game
