/*
 * Carries events both ways between a browser view and the display list. Each frame takes at most
 * one event from the view and turns it into a signal, a verdict on an address or a new texture.
 * Touches, wheel turns and typing go the other way, but only once show has subscribed to them. The
 * browser view lives from the constructor to onDispose, so load must not be called after that.
 */
#include "game/parents/page/Viewport.h"

#include <utility>

#include "game/parents/Bitmap.h"
#include "platform/Address.h"
#include "platform/Browser.h"

namespace game {

namespace {

// In pixels of the page.
constexpr double kTapSlack = 10;
constexpr double kWheelNotch = 60;

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

// pressedAt_ starts in the middle, so that the wheel has a place to scroll before the first touch.
Viewport::Viewport(const Rect& area, double zoom)
    : size_(area.size()),
      zoom_(zoom),
      view_(runtime().platform().browser.createView(whole(size_.x), whole(size_.y), zoom)),
      pressedAt_(size_ / 2) {
    setPosition({std::round(area.x), std::round(area.y)});  // between pixels, letters would blur
    visible = false;
    // Polled while still hidden, because the Loaded event that lets an owner call show arrives
    // this way.
    runtime().displayFrame.listen(*this, [this] { poll(); });
}

Viewport::~Viewport() = default;

void Viewport::load(const std::string& address) {
    if (vet(address)) view_->load(address);
}

void Viewport::show() {
    if (std::exchange(visible, true)) return;
    onTouch(*this, [this](const Touch& touch) { follow(touch); });
    runtime().wheeled.listen(*this, [this](Vec2 turn) { scrollBy(turn * kWheelNotch * zoom_); });
    runtime().typed.listen(*this, [this](const std::string& text) { view_->type(text); });
    runtime().edited.listen(*this, [this](platform::EditKey key) { view_->edit(key); });
    runtime().shell().watchText(true);
}

void Viewport::onDispose() {
    runtime().shell().watchText(false);
    view_.reset();
}

void Viewport::poll() {
    if (view_->busy()) runtime().shell().keepPace();
    // One event a frame, so that no page can keep the game to itself.
    if (auto event = view_->nextEvent()) handle(std::move(*event));
}

void Viewport::handle(platform::WebEvent event) {
    using Kind = platform::WebEvent::Kind;
    switch (event.kind) {
        case Kind::Loaded: return loaded.dispatch();
        case Kind::Failed: return failed.dispatch(event.text);
        case Kind::Unavailable: return unavailable.dispatch(event.text);
        case Kind::Navigating:
            // vet comes first, so mayGoTo is asked only about addresses that have passed it.
            return view_->decide(vet(event.text) && (!mayGoTo || mayGoTo(event.text)));
        case Kind::Requesting: return view_->decide(vet(event.text));
        case Kind::Painted:
            return setTexture(
                textureOf(std::make_shared<platform::Pixels>(std::move(event.picture))));
    }
}

bool Viewport::vet(const std::string& address) {
    const bool sound = platform::isWebAddress(address);
    if (!sound) failed.dispatch("not an http or https address");
    return sound;
}

void Viewport::follow(const Touch& touch) {
    const Vec2 at{std::round(touch.in(*this).x), std::round(touch.in(*this).y)};
    if (touch.phase == Phase::Began) {
        pressedAt_ = draggedTo_ = at;
        dragging_ = false;
    } else if (touch.phase == Phase::Moved) {
        // Once set, dragging_ stays set until the next press, so a finger that returns to its
        // start does not tap. At zoom 2 the slack is 20 screen pixels.
        dragging_ |= distance(at, pressedAt_) > kTapSlack * zoom_;
        // Old place minus new: a finger going from y 300 to 270 scrolls by 30. draggedTo_ waits at
        // the press until the slack is passed, so the first scroll makes up the whole distance.
        if (dragging_) scrollBy(std::exchange(draggedTo_, at) - at);
    } else if (!dragging_) {
        view_->tap(whole(pressedAt_.x), whole(pressedAt_.y));
    }
}

void Viewport::scrollBy(Vec2 pixels) {
    view_->scroll(whole(pressedAt_.x), whole(pressedAt_.y), whole(pixels.x), whole(pixels.y));
}

}  // namespace game
