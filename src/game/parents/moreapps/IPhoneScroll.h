#pragma once

#include "game/core/Engine.h"

namespace game {

/// Scrolls a node up and down by drags and flicks, with edges that give and spring back.
class IPhoneScroll : public Object {
public:
    explicit IPhoneScroll(Node& element);

    /// Switch the gliding and the springing on and off.
    void start() { started_ = true; }
    void stop();
    bool started() const { return started_; }
    /// Forgets the element.
    void release();

    /// 0 with the element's top in view, 1 with its bottom.
    double percPosition() const { return element_->y / (canvasHeight - element_->height()); }
    Ref<Node> myScrollElement() const { return element_; }

    /// The height of the view through which the element is seen.
    double canvasHeight;
    Signal<> killEvents;    ///< the finger has gone too far for a tap
    Signal<> enableEvents;  ///< it has lifted

private:
    void step();
    void follow(const Touch& touch);
    void drag(double fingerY);

    Ref<Node> element_;
    Handle touches_;
    bool started_ = true;
    bool pressed_ = false;
    double velocity_ = 0;  ///< pixels a frame
    double pressY_ = 0;
    double lastY_ = 0;
    double elementYAtPress_ = 0;
};

}  // namespace game
