#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Pose.h"
#include "engine/core/Signal.h"
#include "engine/display/Painter.h"
#include "engine/input/Touch.h"
#include "engine/time/Tween.h"

namespace engine {

class Image;

/// A member of the display tree, and by itself a plain container. A node is born in its parent,
/// which owns it; to take it off the screen for a while, hide it.
class Node : public Object {
public:
    double x = 0, y = 0;
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double skewX = 0, skewY = 0;
    double alpha = 1;
    std::uint32_t tint = 0xFFFFFF;
    std::optional<platform::Blend> blend;  ///< the parent's, if none
    bool visible = true;
    bool touchable = true;

    /// Touches that began on this node or inside it, until they end, wherever they go.
    Signal<TouchEvent&> touched;
    /// Listens to the earliest of those touches only.
    Handle onTouch(Object& owner, std::function<void(const Touch&)> listener);

    // The tree.

    /// Makes a child in front of the others.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    Image& addImage(std::string_view texture, const Pose& pose = {});

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// Whether `other` is this node or lies inside it.
    bool contains(const Node& other) const;

    /// Becomes the front child of `parent`, with its properties as they are.
    void moveTo(Node& parent);
    void toFront();
    /// Ends this node and all inside it at once. The memory stays until the current event is over.
    void dispose();

    // Layout.

    void set(const Pose& pose);
    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// The box around the canvases of all pictures in it, shown or not, in its own space.
    Rect localBounds() const { return boundsThrough({}); }
    /// The same in the parent's space.
    Rect bounds() const { return boundsThrough(transform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales along one axis by what it takes from scale 1 to that size. A mirror image stays one.
    void setWidth(double width);
    void setHeight(double height);

    // Spaces.

    /// From its own space to its parent's.
    Matrix transform() const;
    /// Sets position, scale, rotation and skew to give that transform.
    void setTransform(const Matrix& matrix);
    /// From its own space to that of any other node.
    Matrix transformTo(const Node& space) const;
    Vec2 convert(Vec2 point, const Node& space) const { return transformTo(space).apply(point); }
    Vec2 toStage(Vec2 point = {}) const { return toRoot().apply(point); }
    Vec2 fromStage(Vec2 point) const { return toRoot().inverse().apply(point); }

    // Hit tests, with the point in the node's own space.

    /// The frontmost node that would take a touch there. Transparent ones do; hidden ones do not.
    Node* hitTest(Vec2 point);
    /// Whether the point lies on the canvas of one of its shown pictures, touchable or not.
    bool covers(Vec2 point) const;

    void draw(Painter& painter, Brush brush) const;

protected:
    /// What the node itself takes up, apart from its children.
    virtual Rect canvas() const { return {}; }
    /// Draws the node and what is in it. The brush already holds its transform and colour.
    virtual void paint(Painter& painter, const Brush& brush) const;
    /// Called as it is disposed, while it and its children are still whole.
    virtual void onDispose() {}

private:
    friend class Tween;

    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> leaveParent();
    void end();
    void forEachNumber(const Pose& pose, const std::function<void(double&, double)>& visit);
    Rect boundsThrough(const Matrix& matrix) const;
    Matrix toRoot() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool ending_ = false;
};

}  // namespace engine
