#pragma once

#include <functional>

#include "game/core/Engine.h"

namespace game {

/// The promotion banner on the title screen. It starts the web-content cache, waits for its picture
/// and tells its owner, who shows and places it.
class MiniBanner : public Node {
public:
    /// `onError` is for a cache that completes without a picture. Throws as `startCache` does.
    explicit MiniBanner(std::function<void()> onComplete = {}, std::function<void()> onError = {});

    /// Throws `std::runtime_error` if the cache has no address.
    static void startCache();

    /// Puts it on the screen, at the overlays' scale but never larger than its place.
    void show();

    bool isComplete = false;
    /// Its size in screen pixels, once it is shown.
    double banner_width = 0;
    double banner_height = 0;

private:
    void takeResult();
    void scaleToScreen();

    std::function<void()> onComplete_;
    std::function<void()> onError_;
    Ref<Image> picture_;
};

}  // namespace game
