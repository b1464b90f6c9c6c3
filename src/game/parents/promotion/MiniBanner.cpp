#include "game/parents/promotion/MiniBanner.h"

#include <algorithm>
#include <utility>

#include "game/parents/Overlay.h"
#include "game/parents/promotion/WebProxy.h"

namespace game {

namespace {

constexpr double kReadyDelay = 0.03;

/// The most of the screen's width and height that a banner may take. Lower than this it stays clear
/// of the play button, even at the top of its pulse, on every shape of screen; and as wide as this
/// it still has the usual design size, 300 by 100, on the longest phones.
constexpr Vec2 kLargestShare{0.75, 0.12};

/// The cache has one picture, and the newest banner to ask has it.
struct Taken {
    Ref<Image> picture;
};

}  // namespace

MiniBanner::MiniBanner(std::function<void()> onComplete, std::function<void()> onError)
    : onComplete_(std::move(onComplete)), onError_(std::move(onError)) {
    visible = false;
    startCache();
    const auto take = [self = Ref<MiniBanner>(*this)] {
        if (self) self->takeResult();
    };
    if (WebProxy::result().isComplete) {
        runtime().timers().after(*this, kReadyDelay, take);
    } else {
        WebProxy::result().onComplete = take;
    }
}

void MiniBanner::startCache() {
    WebProxy::settings().verbose = true;
    WebProxy::init();
}

void MiniBanner::show() {
    if (!std::exchange(visible, true)) scaleToScreen();
}

void MiniBanner::takeResult() {
    const Bitmap& bitmap = WebProxy::result().miniBanerBitmap;
    if (!bitmap) {
        if (onError_) onError_();
        return;
    }
    Ref<Image>& taken = perRun<Taken>().picture;
    if (taken) taken->dispose();
    taken = picture_ = add<Image>(textureOf(bitmap));
    if (visible) scaleToScreen();
    if (!onComplete_) return;
    isComplete = true;
    onComplete_();
}

void MiniBanner::scaleToScreen() {
    const Vec2 screen = runtime().screenSize();
    const double scale = baseOverlayScale(runtime().shell().screen());
    const Vec2 largest{screen.x * kLargestShare.x, screen.y * kLargestShare.y};
    // A server may send any picture and declare any size, and the banner lies above the title's
    // buttons: so the picture only ever shrinks, keeping its shape, into the place it is given.
    const Vec2 design = WebProxy::result().miniBannerSize * scale;
    const bool declared = design.x > 0;
    const Vec2 room =
        declared ? Vec2{std::min(design.x, largest.x), std::min(design.y, largest.y)} : largest;
    const Vec2 own = picture_ && picture_->texture() ? picture_->texture()->size * scale : Vec2{};
    const double fit = own.x > 0 && own.y > 0 ? std::min({1.0, room.x / own.x, room.y / own.y}) : 1;
    const Vec2 shown = own * fit;
    const Vec2 place = declared ? room : shown;
    if (picture_) {
        picture_->setScale(scale * fit);
        picture_->setPosition((place - shown) / 2);
    }
    banner_width = place.x;
    banner_height = place.y;

    std::ostringstream line;
    line << "{--------------} Scale: " << scale << ' ' << banner_width << ' ' << banner_height;
    trace(line.str());
}

}  // namespace game
