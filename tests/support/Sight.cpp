/*
 * Reads the running game's display tree to tell what shows on the screen and where a touch would
 * land. Searches walk the stage and then the overlay, and the picture lookups also drop what
 * isSeen finds too faint. The overlay is measured in screen pixels and the stage in design units,
 * so toDesign and the hit tests convert between them. touchPoint ties these together by probing
 * points of drawnBounds with nodeAt.
 */
#include "support/Sight.h"

#include <algorithm>

#include "game/core/Game.h"

namespace game::sight {

namespace {

void walk(Node& node, const std::function<void(Node&)>& visit) {
    // A hidden node cuts off its whole subtree, even children marked visible. Ancestors of the
    // starting node are not looked at.
    if (!node.visible) return;
    visit(node);
    for (const auto& child : node.children()) walk(*child, visit);
}

double unitsPerPixel() {
    return runtime().stageSize().x / runtime().screenSize().x;
}

/// From the node's own space to the design area.
Matrix toDesign(const Node& node) {
    const double scale = runtime().overlay().contains(node) ? unitsPerPixel() : 1;
    const Rect screen = Game::screenSize();
    return Matrix{scale, 0, 0, scale, screen.x, screen.y} * node.transformTo(runtime().stage());
}

const Node* nodeAt(Vec2 point) {
    if (!Game::screenSize().contains(point)) return nullptr;
    // The overlay is asked first, so whatever is hit there covers the stage.
    const Node* overlay = overlayAt(point);
    return overlay ? overlay : runtime().stage().hitTest(point - Game::screenSize().origin());
}

}  // namespace

void forEachNode(const std::function<void(Node&)>& visit) {
    walk(runtime().stage(), visit);
    walk(runtime().overlay(), visit);
}

bool isSeen(const Node& node) {
    double alpha = 1;
    // Alpha multiplies up to the root: 0.2 inside 0.2 gives 0.04, which counts as unseen, and one
    // hidden ancestor gives 0.
    for (const Node* part = &node; part; part = part->parent())
        alpha *= part->visible ? part->alpha : 0;
    return alpha > 0.05;
}

std::vector<Ref<Image>> pictures(std::string_view prefix) {
    auto images = all<Image>();
    std::erase_if(images, [prefix](const Ref<Image>& image) {
        return !image->texture() || !image->texture()->name.starts_with(prefix) || !isSeen(*image);
    });
    return images;
}

Ref<Image> picture(std::string_view name) {
    for (const Ref<Image>& image : pictures(name)) {
        if (image->texture()->name == name) return image;
    }
    return nullptr;
}

Ref<Image> pictureIn(const Node& holder, std::string_view name) {
    for (const Ref<Image>& image : pictures(name)) {
        if (image->texture()->name == name && holder.contains(*image)) return image;
    }
    return nullptr;
}

Rect drawnBounds(Node& node) {
    Rect box;
    walk(node, [&box](Node& part) {
        const auto* image = dynamic_cast<Image*>(&part);
        if (image && image->texture() && isSeen(part)) {
            box = box.united(toDesign(part).apply(image->texture()->painted));
        }
    });
    return box.empty() ? toDesign(node).apply(node.localBounds()) : box;
}

Vec2 shownOf(const Rect& box) {
    const Rect screen = Game::screenSize();
    // A side goes negative when the box misses the screen: 25 to 30 against a screen of 0 to 20
    // gives 20 - 25 = -5.
    return {std::min(box.right(), screen.right()) - std::max(box.x, screen.x),
            std::min(box.bottom(), screen.bottom()) - std::max(box.y, screen.y)};
}

Vec2 centerOf(const Node& node) {
    return toDesign(node).apply(node.localBounds().center());
}

Node* overlayAt(Vec2 point) {
    return runtime().overlay().hitTest((point - Game::screenSize().origin()) / unitsPerPixel());
}

std::optional<Vec2> touchPoint(Node& node) {
    constexpr int kRings = 4;
    const Rect box = drawnBounds(node);
    // Ring 0 is the centre alone and ring n has 8n points, so ring 2 tries 16 of them at 0.225 of
    // the box's size. The last ring reaches 0.45, which keeps each point inside the box.
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int i = 0; i < std::max(1, 8 * ring); ++i) {
            const Vec2 step =
                Vec2::polar(0.45 * ring / kRings, 2 * kPi * i / std::max(1, 8 * ring));
            const Vec2 point = box.center() + Vec2{step.x * box.width, step.y * box.height};
            const Node* hit = nodeAt(point);
            if (hit && node.contains(*hit)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace game::sight
