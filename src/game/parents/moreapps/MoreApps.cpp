/*
 * Puts together a background, a header with a close button and a scrolling page of links beneath
 * it. The scroller moves the page and tells it when a drag has begun or ended, so that links do
 * not take a scroll for a tap. The gate setting and the click listener are kept per run and shared
 * by all links.
 */
#include "game/parents/moreapps/MoreApps.h"

#include "engine/display/Quad.h"
#include "game/core/util/Layout.h"
#include "game/parents/moreapps/MoreAppsContent.h"
#include "game/parents/page/Header.h"
#include "game/parents/page/Wallpaper.h"

namespace game {

namespace {

/// The page is drawn for a screen with this many pixels from corner to corner.
constexpr double kDiagonal = 1400;

struct Settings {
    bool needKidlock = true;
    std::function<void(const std::string&)> onClick;
};

}  // namespace

MoreApps::MoreApps() {
    const Vec2 screen = runtime().screenSize();
    // A screen of 1680 by 2240 has a diagonal of 2800, hence a scale of 2.
    const double scale = screen.length() / kDiagonal;
    add<Quad>(Rect{0, 0, screen.x, screen.y}, Wallpaper::kColor);
    // Added before the header, so the page slides under it.
    auto& pane = add();
    header_ = setParams(add<Header>(), {.scale = scale});
    header_->setup(screen.x / scale, "More Apps From TOVARISE");
    // Looks up onClose when the button is used, as the owner can set it only after construction.
    header_->onClose = [this] {
        if (onClose) onClose();
    };

    pane.y = header_->height();
    auto& page = setParams(pane.add<MoreAppsContent>(), {.scale = scale});
    page.resize(screen, scale);
    // Replaces the element's own height, which the scroller starts with, by the room left under
    // the header.
    scroller_.emplace(page).canvasHeight = screen.y - pane.y;
    scroller_->killEvents.listen(page, [&page] { page.killEvents(); });
    scroller_->enableEvents.listen(page, [&page] { page.enableEvents(); });
}

bool& MoreApps::needKidlock() {
    return perRun<Settings>().needKidlock;
}

std::function<void(const std::string&)>& MoreApps::onClick() {
    return perRun<Settings>().onClick;
}

void MoreApps::show() {
    visible = true;
    header_->closed = false;
}

}  // namespace game
