/*
 * Lays out the featured app and the groups of tiles from downloaded content, from top to bottom.
 * Two things have to be there first, the page's size from resize and the content from the
 * downloader, and they may come in either order; build waits for both. Each adding method returns
 * the bottom edge of what it placed, and the next one starts from there. All links are also kept
 * in a list, through which the scroller's signals switch their touches off and on.
 */
#include "game/parents/moreapps/MoreAppsContent.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "game/core/util/Layout.h"
#include "game/parents/Lettering.h"
#include "game/parents/moreapps/Links.h"
#include "game/parents/page/PreloaderAni.h"
#include "game/parents/page/Wallpaper.h"

namespace game {

namespace {

constexpr double kMargin = 30;
constexpr double kPanelCorner = 23;

/// The cover's height over its width. A missing one still leaves room for the icon, and a sliver
/// must not make the page endless.
double aspectOf(const Bitmap& cover) {
    if (!cover || cover->width == 0) return 0.5;
    // A cover of 300 by 900 has a ratio of 3 and is held to 2.
    return std::min(static_cast<double>(cover->height) / cover->width, 2.0);
}

}  // namespace

MoreAppsContent::MoreAppsContent() : back_(add<Wallpaper>()) {
    const auto& downloader = MoreAppsDownloader::instance;
    // Without a downloader the page shows no more than its background and the preloader.
    if (!downloader) return;
    // Content that is ready has no signal still to wait for, so it is taken at once; build then
    // holds off until resize has run.
    if (downloader->prepared) {
        prepare();
    } else {
        downloader->assetsPrapared.once(*this, [this] { prepare(); });
    }
}

void MoreAppsContent::resize(Vec2 screen, double scale) {
    // Only the first call counts, since a second would build the links twice.
    if (size_) return;
    // Converts to the page's own units: 1680 by 2240 pixels at a scale of 2 make 840 by 1120.
    size_ = screen / scale;
    back_.fill(*size_);
    // Has to exist before build, which disposes it without a check.
    preloader_ = setParams(add<PreloaderAni>(), {.x = size_->x / 2, .y = 200});
    build();
}

void MoreAppsContent::killEvents() {
    for (const auto& link : allClickAble_) link->killTouchEvent();
}

void MoreAppsContent::enableEvents() {
    for (const auto& link : allClickAble_) link->enableTouchEvent();
}

void MoreAppsContent::prepare() {
    trace("prepare");
    images_ = MoreAppsDownloader::instance;
    build();
}

void MoreAppsContent::build() {
    // Called from both resize and prepare; the earlier call ends here and the later one does the
    // work.
    if (!size_ || !images_) return;
    preloader_->dispose();
    double bottom = addFeatured();
    for (const WebContent::Group& group : images_->xml.groups) {
        // An empty group is passed over, headline and all, and takes up no space.
        if (!group.apps.empty()) bottom = addGroup(group, bottom + kMargin);
    }
    // Stretches the background from the height of the screen to that of the content.
    back_.fill({size_->x, bottom + kMargin});
}

template <class Link, class... Args>
Link& MoreAppsContent::addLink(const std::string& id, const std::string& url, Args&&... args) {
    auto& link = add<Link>(std::forward<Args>(args)...);
    link.setUrl(id, url);
    // A link left out of this list would still fire when a scroll ends on it.
    allClickAble_.emplace_back(link);
    return link;
}

double MoreAppsContent::addFeatured() {
    const WebContent::Featured& featured = images_->xml.header;
    const Bitmap cover =
        images_->bitmapOf(size_->x > size_->y ? "header_horizontal" : "header_vertical");
    // On a page 1120 wide the cover is 1060 wide, and a ratio of 0.5 makes it 530 high.
    const Vec2 coverSize = Vec2{1, aspectOf(cover)} * (size_->x - 2 * kMargin);
    // The cover of 1060 by 530 gets a panel of 1066 by 590: 6 more each way for the shadow, and 54
    // below the cover as a strip for the details.
    const Rect panel{kPanelCorner, kPanelCorner, coverSize.x + 6, coverSize.y + 60};

    // The panel's right and bottom edges are its shadow.
    add<Quad>(panel, 0xA9DDD4);
    add<Quad>(Rect{panel.x, panel.y, coverSize.x, panel.height - 6}, 0xFFFBF0);
    // The cover's link comes before the icon and the button, so those lie on top of it.
    auto& headerOver = addLink<HeaderOver>(featured.id, featured.url, coverSize);
    headerOver.setPosition(panel.origin());
    headerOver.setBitamp(cover);
    addFeaturedDetails(panel);
    return panel.bottom();
}

void MoreAppsContent::addFeaturedDetails(const Rect& panel) {
    const WebContent::Featured& featured = images_->xml.header;
    auto& icon = addLink<HeaderIcon>(featured.id, featured.url);
    icon.setBitamp(images_->bitmapOf("header"));
    icon.setScale(columnWidth() / HeaderIcon::kSide * 0.7);
    // Uses the height after scaling, so the icon's lower edge ends 15 above the panel's, whatever
    // the column width.
    icon.setPosition({43, panel.bottom() - 15 - icon.height()});

    const Vec2 corner{icon.x + icon.width() + 15, icon.y + icon.height() - 38};
    // The title runs from 15 right of the icon to 20 short of the panel's edge, and shrinks if it
    // is longer.
    addLabel(*this, featured.title, {corner.x, corner.y, panel.right() - 20 - corner.x, 40}, 38,
             kInk, TextField::Align::Start);

    const bool tall = size_->x < size_->y;
    // On an upright page the button is centred on the right column: with a width of 1120 and
    // columns of 515 that is 60 + 772.5 = 832.5. Otherwise it stands in the middle of the page.
    addLink<HeaderButton>(featured.id, featured.url, featured.button)
        .setPosition(
            {tall ? 2 * kMargin + 1.5 * columnWidth() : size_->x / 2, panel.bottom() - 55});
}

double MoreAppsContent::addGroup(const WebContent::Group& group, double top) {
    auto& headline = setParams(add(), {.x = size_->x / 2, .y = top});
    headline.addImage("comps_Headline", {.anchor = kTopCenter});
    addLabel(headline, group.title, {-170, 5, 340, 40}, 36, kWhite);

    double bottom = top + headline.height();
    for (std::size_t index = 0; index < group.apps.size(); ++index) {
        const int column = index % 2;
        // A new row begins at each even index, below the last tile placed. Five apps make three
        // rows, the last with a single tile on the left.
        if (column == 0) top = bottom + kMargin;
        bottom = addTile(group.apps[index], {kMargin + column * (columnWidth() + kMargin), top});
    }
    return bottom;
}

double MoreAppsContent::addTile(const WebContent::App& app, Vec2 corner) {
    auto& tile = addLink<Icon>(app.id, app.url);
    tile.setBitamp(images_->bitmapOf(app.id));
    // The cover is stored under the app's id with "cover" added, the icon under the id alone.
    tile.setCover(images_->bitmapOf(app.id + "cover"));
    tile.setTitle(app.title);
    tile.setPosition(corner);
    // Set once the pictures and title are in, because the tile's width is measured with its
    // contents.
    tile.setScale(columnWidth() / tile.width());
    // Read after placing and scaling, so it is in the page's units and can serve as the next row's
    // start.
    return tile.bounds().bottom();
}

double MoreAppsContent::columnWidth() const {
    // Two columns and three margins fill the width: for 1120 each column is 515, as 30 + 515 + 30
    // + 515 + 30 shows.
    return (size_->x - kMargin) / 2 - kMargin;
}

}  // namespace game
