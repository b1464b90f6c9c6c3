#pragma once

#include "engine/display/Image.h"

namespace engine {

/// A picture that shrinks a little under the finger and is triggered when the finger lifts on or
/// near it.
class Button : public Node {
public:
    explicit Button(std::string_view texture);

    Signal<> triggered;

protected:
    Rect canvas() const override { return {0, 0, face_.size().x, face_.size().y}; }

private:
    void follow(const Touch& touch);
    void setDown(bool down);

    Image& face_;
    bool down_ = false;
};

}  // namespace engine
