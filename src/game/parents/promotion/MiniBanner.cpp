#include "game/parents/promotion/MiniBanner.h"

#include <utility>

#include "game/parents/Overlay.h"
#include "game/parents/promotion/WebProxy.h"

namespace game {

namespace {

constexpr double kReadyDelay = 0.03;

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
    const double scale = baseOverlayScale(runtime().shell().screen());
    if (picture_) picture_->setScale(scale);
    const Vec2 design = WebProxy::result().miniBannerSize;
    banner_width = design.x > 0 ? design.x * scale : width();
    banner_height = design.x > 0 ? design.y * scale : height();

    std::ostringstream line;
    line << "{--------------} Scale: " << scale << ' ' << banner_width << ' ' << banner_height;
    trace(line.str());
}

}  // namespace game
