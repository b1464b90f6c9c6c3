/*
 * Does the arithmetic that places things on screens of varying shape. `zoomStretch` sizes the
 * stage to the screen, and `visibleWindowIn` reads that size back in a node's own space.
 * `keptInSight` turns the boxes that must show into a range of positions on each axis, and
 * `holdInSight` moves a finger's grip by whatever that range cuts off.
 */
#include "game/core/util/Layout.h"

#include <algorithm>
#include <limits>

#include "game/core/Game.h"

namespace game {

void placeInCorner(Node& node, double margin) {
    const Rect screen = Game::screenSize();
    node.setPosition({screen.right() - margin - node.width(), screen.y + margin});
}

void stretchOver(Image& picture, const Rect& rect) {
    picture.setPosition(rect.origin());
    picture.setWidth(rect.width);
    picture.setHeight(rect.height);
}

Rect paintedBounds(const Node& node, const Node& space) {
    if (!node.visible || node.alpha <= 0) return {};
    Rect box;
    const auto* image = dynamic_cast<const Image*>(&node);
    if (image && image->texture()) {
        box = node.transformTo(space).apply(image->texture()->painted);
    }
    for (const auto& child : node.children()) box = box.united(paintedBounds(*child, space));
    return box;
}

Rect visibleWindowIn(const Node& space) {
    const Vec2 corner = space.fromStage({});
    const Vec2 farCorner = space.fromStage(runtime().stageSize());
    return {corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y};
}

Vec2 keptInSight(Vec2 wanted, const Rect& view, std::span<const InSight> parts) {
    constexpr struct Axis {
        double Vec2::*at;
        double Rect::*from;
        double Rect::*length;
    } kAxes[] = {{&Vec2::x, &Rect::x, &Rect::width}, {&Vec2::y, &Rect::y, &Rect::height}};

    Vec2 kept = wanted;
    for (const Axis& axis : kAxes) {
        const double viewFrom = view.*axis.from;
        const double viewTo = viewFrom + view.*axis.length;
        double least = -std::numeric_limits<double>::infinity();
        double most = std::numeric_limits<double>::infinity();
        for (const InSight& part : parts) {
            const double from = part.box.*axis.from;
            const double length = part.box.*axis.length;
            // With a share of 0.5, a part 40 long may stick out by 20 at either end. If its box
            // starts at -20 and the view runs from 0 to 480, the position may range from 0 to 480.
            const double spare = (1 - part.share) * length;
            least = std::max(least, viewFrom - spare - from);
            most = std::min(most, viewTo + spare - from - length);
        }
        double& at = kept.*axis.at;
        // A part 140 long in a view of 100 gives least 0 and most -40. `std::clamp` needs its
        // bounds in order, so this case takes their middle, -20.
        at = least > most ? (least + most) / 2 : std::clamp(at, least, most);
    }
    return kept;
}

Vec2 holdInSight(Vec2 wanted, Vec2& grip, const Rect& view, std::span<const InSight> parts,
                 double scale) {
    const Vec2 kept = keptInSight(wanted, view, parts);
    grip += (wanted - kept) / scale;
    return kept;
}

void DisplayObjectUtil::changeParent(Node& child, Node& parent) {
    // The transform must be worked out before the move, while the child still hangs in its old
    // container.
    child.setTransform(child.transformTo(parent));
    child.moveTo(parent);
}

double DisplayUtils::fitIntoRect(Vec2 size, Vec2 area, bool fillRect) {
    const double across = area.x / size.x;
    const double down = area.y / size.y;
    return fillRect ? std::max(across, down) : std::min(across, down);
}

double ScreenUtil::zoomStretch(Vec2 design, Vec2 screen) {
    // A 640 by 1136 screen and a 320 by 480 design give the larger of 0.5 and 0.42, so the stage
    // becomes 320 by 568.
    const double scale = DisplayUtils::fitIntoRect(screen, design);
    runtime().setStageSize(screen * scale);
    return scale;
}

}  // namespace game
