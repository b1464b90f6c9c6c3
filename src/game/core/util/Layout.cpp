#include "game/core/util/Layout.h"

#include <algorithm>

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

void DisplayObjectUtil::changeParent(Node& child, Node& parent) {
    child.setTransform(child.transformTo(parent));
    child.moveTo(parent);
}

double DisplayUtils::fitIntoRect(Vec2 size, Vec2 area, bool fillRect) {
    const double across = area.x / size.x;
    const double down = area.y / size.y;
    return fillRect ? std::max(across, down) : std::min(across, down);
}

double ScreenUtil::zoomStretch(Vec2 design, Vec2 screen) {
    const double scale = DisplayUtils::fitIntoRect(screen, design);
    runtime().setStageSize(screen * scale);
    return scale;
}

}  // namespace game
