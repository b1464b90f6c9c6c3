/*
 * Keeps the display tree: who owns whom, where each node lies, what a point hits and how a frame
 * is drawn. A node changes place by leaving its parent's list and being adopted by another, while
 * disposal ends the whole subtree first and only then hands its memory to the runtime. Spaces are
 * chained through the parents, each transform leading from a node to its parent. Drawing
 * alternates between `draw`, which folds a node's own properties into the brush, and the virtual
 * `paint`, which passes that brush to the children.
 */
#include "engine/display/Node.h"

#include <algorithm>
#include <utility>

#include "engine/Runtime.h"
#include "engine/display/Image.h"

namespace engine {

Handle Node::onTouch(Object& owner, std::function<void(const Touch&)> listener) {
    return touched.listen(owner, [listener = std::move(listener)](const TouchEvent& event) {
        if (event.touches.front().phase != Phase::Stationary) listener(event.touch);
    });
}

Image& Node::addImage(std::string_view texture, const Pose& pose) {
    auto& image = add<Image>(texture);
    image.set(pose);
    return image;
}

bool Node::contains(const Node& other) const {
    return &other == this || (other.parent_ && contains(*other.parent_));
}

void Node::moveTo(Node& parent) {
    if (disposed()) return;
    // A root has no list to leave, and a node moved into its own subtree would form a ring that
    // nothing owns.
    assert(parent_ && !contains(parent));
    parent.adopt(leaveParent());
}

void Node::toFront() {
    if (parent_) moveTo(*parent_);
}

void Node::dispose() {
    // Calls made from inside `onDispose` stop here, since `end` sets the flag before calling it.
    if (ending_) return;
    end();
    if (parent_) runtime().bury(leaveParent());
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    Node& adopted = *children_.emplace_back(std::move(child));
    // A child added to a dead parent ends at once, so nothing live hangs below a disposed node.
    if (disposed()) adopted.end();
}

std::unique_ptr<Node> Node::leaveParent() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise destroy this very node.
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::end() {
    if (std::exchange(ending_, true)) return;
    onDispose();
    markDisposed();

    // A child's `onDispose` may rearrange its siblings.
    std::vector<Node*> inside;
    // A sibling that was disposed in the meantime has already ended, so its second `end` returns
    // at once.
    for (const auto& child : children_) inside.push_back(child.get());
    for (Node* child : inside) child->end();
}

void Node::set(const Pose& pose) {
    forEachNumber(pose, [](double& field, double value) { field = value; });
    if (pose.pivot) {
        pivotX = pose.pivot->x;
        pivotY = pose.pivot->y;
    }
    // The anchor comes after the pivot and so wins over it. A box from x -10 with width 40 and
    // anchor 0.5 gives a pivot of 10.
    if (pose.anchor) {
        const Rect box = localBounds();
        pivotX = box.x + box.width * pose.anchor->x;
        pivotY = box.y + box.height * pose.anchor->y;
    }
    visible = pose.visible.value_or(visible);
    touchable = pose.touchable.value_or(touchable);
}

void Node::forEachNumber(const Pose& pose, const std::function<void(double&, double)>& visit) {
    const auto given = [&visit](double& field, const std::optional<double>& value) {
        if (value) visit(field, *value);
    };
    given(x, pose.x);
    given(y, pose.y);
    given(rotation, pose.rotation);
    // The axis's own value goes before the common one: scale 2 with scaleX 3 visits 3 and then 2.
    given(scaleX, pose.scaleX ? pose.scaleX : pose.scale);
    given(scaleY, pose.scaleY ? pose.scaleY : pose.scale);
    given(skewX, pose.skewX);
    given(alpha, pose.alpha);
}

void Node::setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
}

void Node::setWidth(double width) {
    // The size is measured at scale 1 with the sign kept. From scaleX -2 and a natural width of
    // 50, asking for 100 gives -1 * 2 = -2; a node without width stays at 1 or -1.
    scaleX = std::copysign(1.0, scaleX);
    if (const double natural = this->width(); natural > 0) scaleX *= width / natural;
}

void Node::setHeight(double height) {
    scaleY = std::copysign(1.0, scaleY);
    if (const double natural = this->height(); natural > 0) scaleY *= height / natural;
}

Rect Node::boundsThrough(const Matrix& matrix) const {
    Rect box = matrix.apply(canvas());
    for (const auto& child : children_) {
        box = box.united(child->boundsThrough(matrix * child->transform()));
    }
    return box;
}

Matrix Node::transform() const {
    Matrix matrix{scaleX, 0, 0, scaleY};
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        const Vec2 across = Vec2::polar(scaleX, rotation + skewY);
        const Vec2 down = Vec2::polar(scaleY, rotation + skewX);
        matrix = {across.x, across.y, -down.y, down.x};
    }
    // Places the pivot exactly at the position: unrotated, with x 100, pivotX 10 and scaleX 2, tx
    // is 80.
    const Vec2 origin = position() - matrix.apply(Vec2{pivotX, pivotY});
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

void Node::setTransform(const Matrix& matrix) {
    // A negative determinant means a mirror image, which is carried by the sign of scaleX alone.
    // For a = -1, d = 1 this gives scaleX -1 and rotation 0 instead of half a turn.
    const double mirror = matrix.determinant() < 0 ? -1 : 1;
    const Vec2 across = Vec2{matrix.a, matrix.b} * mirror;
    const Vec2 down{matrix.d, -matrix.c};
    setPosition(matrix.apply(Vec2{pivotX, pivotY}));
    scaleX = across.length() * mirror;
    scaleY = down.length();
    rotation = across.angle();
    // Wraps the difference of the two angles to at most half a turn either way.
    skewX = std::remainder(down.angle() - rotation, 2 * kPi);
    skewY = 0;
}

Matrix Node::transformTo(const Node& space) const {
    // Goes up to the root and down again, so both nodes must hang from the same root.
    return space.toRoot().inverse() * toRoot();
}

Matrix Node::toRoot() const {
    return parent_ ? parent_->toRoot() * transform() : transform();
}

Node* Node::hitTest(Vec2 point) {
    if (!visible || !touchable) return nullptr;
    // Later children are drawn on top, so they are asked first. An untouchable node has already
    // shut out its whole subtree above.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* hit = (*child)->hitTest((*child)->transform().inverse().apply(point))) return hit;
    }
    return canvas().contains(point) ? this : nullptr;
}

bool Node::covers(Vec2 point) const {
    return canvas().contains(point) || std::ranges::any_of(children_, [point](const auto& child) {
               return child->visible && child->covers(child->transform().inverse().apply(point));
           });
}

void Node::draw(Painter& painter, Brush brush) const {
    if (!visible || alpha <= 0) return;
    // The brush is this call's own copy, so nothing set here leaks to siblings.
    brush.toScreen = brush.toScreen * transform();
    brush.alpha *= std::min(alpha, 1.0);
    brush.tint(tint);
    brush.blend = blend.value_or(brush.blend);
    paint(painter, brush);
}

void Node::paint(Painter& painter, const Brush& brush) const {
    for (const auto& child : children_) child->draw(painter, brush);
}

Vec2 Touch::in(const Node& space) const {
    return space.fromStage(position);
}

}  // namespace engine
