/*
 * Builds the links from layered pictures, text and a highlight that shows while they are pressed.
 * The constructors lay down what does not depend on the content, and the setters then put in
 * pictures and titles. Taps and addresses are handled by the base class; these classes supply the
 * press look. Children are stacked in the order they are added, so that order matters throughout.
 */
#include "game/parents/moreapps/Links.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "game/core/util/Layout.h"
#include "game/parents/Lettering.h"

namespace game {

namespace {

constexpr double kHighlight = 0.4;
constexpr Rect kCover{2.5, 20, 284, 178};
constexpr Vec2 kTileIcon{62, 232};
constexpr double kTileIconSide = 96;

Node& addHighlight(Node& link, Vec2 size) {
    auto& over = link.add();
    over.add<Quad>(Rect{0, 0, size.x, size.y}, kWhite).alpha = kHighlight;
    return over;
}

/// Adds a frame of that side, and gives the holder whose origin is its middle.
Node& addFrame(Node& link, Vec2 middle, double side) {
    // The frame is drawn at its full side and scaled down, so a side of 96 gives a scale of about
    // 0.33.
    const Pose pose{.x = middle.x, .y = middle.y, .scale = side / HeaderIcon::kSide};
    auto& frame = setParams(link.add(), pose);
    frame.addImage("apps/mat", {.anchor = kCenter});
    auto& holder = frame.add();
    // Added after the holder, so the frame's border covers the edges of whatever picture the
    // holder gets later.
    frame.addImage("apps/frame", {.anchor = kCenter});
    return holder;
}

/// Servers send icons of any size, so the picture is fitted to the opening of the frame.
void addIcon(Node& holder, const Bitmap& bitmap) {
    constexpr double kOpening = 255;
    auto& picture = setParams(holder.add<Image>(textureOf(bitmap)), {.anchor = kCenter});
    // An icon of 512 by 256 is scaled by about 0.5 to 255 by 127.5; the 1 keeps the divisor above
    // zero when there is no picture.
    picture.setScale(kOpening / std::max({picture.size().x, picture.size().y, 1.0}));
}

}  // namespace

HeaderButton::HeaderButton(const std::string& label) {
    addImage("apps/button", {.y = -36, .anchor = kCenter});
    // The darker copy lies 1.5 units lower and shows as a shadow under the white one.
    addLabel(*this, label, {-54, -52, 108, 28}, 26, 0x3F7D1E);
    addLabel(*this, label, {-54, -53.5, 108, 28}, 26, kWhite);
    // Sets the resting scale of 1.5, which would otherwise come only with the first touch.
    showPressed(false);
}

HeaderOver::HeaderOver(Vec2 size) : over_(addHighlight(*this, size)) {
    showPressed(false);
}

void HeaderOver::setBitamp(const Bitmap& bitmap) {
    // Cropped to the highlight's own proportions, so the picture cannot reach below it.
    auto& picture = add<Image>(textureOf(bitmap, over_.height() / over_.width()));
    picture.setWidth(over_.width());
    picture.scaleY = picture.scaleX;
    // The picture was added last and would otherwise hide the highlight.
    over_.toFront();
}

HeaderIcon::HeaderIcon()
    : holder_(addFrame(*this, {kSide / 2, kSide / 2}, kSide)),
      over_(addImage("apps/mat", {.alpha = kHighlight, .visible = false, .touchable = false})) {}

void HeaderIcon::setBitamp(const Bitmap& bitmap) {
    addIcon(holder_, bitmap);
}

Icon::Icon() {
    // The card's size is taken before anything else is added, and the highlight is made to match
    // it.
    const Vec2 size = addImage("apps/card").size();
    cover_ = setParams(add<Image>(), {.x = kCover.x, .y = kCover.y});
    holder_ = addFrame(*this, kTileIcon, kTileIconSide);
    title_ = addText(*this, {120, 206, 160, 84}, 28, kInk);
    title_->setBox({160, 84}, TextField::Align::Start);
    over_ = setParams(addHighlight(*this, size), {.visible = false, .touchable = false});
}

void Icon::setBitamp(const Bitmap& bitmap) {
    addIcon(*holder_, bitmap);
}

void Icon::setCover(const Bitmap& bitmap) {
    // The limit is about 0.627, so a square cover of 600 keeps its top 376 rows and then shrinks
    // to 284 by 178.
    cover_->setTexture(textureOf(bitmap, kCover.height / kCover.width));
    cover_->setWidth(kCover.width);
    cover_->scaleY = cover_->scaleX;
}

void Icon::setTitle(const std::string& title) {
    title_->setText(title);
}

void Icon::openDirectly() {
    trace(address_);
    IClickable::openDirectly();
}

}  // namespace game
