#pragma once

#include <string>

#include "game/core/Engine.h"

namespace game {

/// A link of the more-apps page. A tap opens its address outside the game, behind the parental
/// gate.
class IClickable : public Node {
public:
    void setUrl(std::string id, std::string address);

    /// Ends the press feedback and takes no more touches, as when the finger starts to scroll.
    void killTouchEvent();
    void enableTouchEvent() { touchable = true; }

    /// Tells of a tap, before the link acts on it.
    Signal<> touchClick;

protected:
    IClickable();

    virtual void showPressed(bool pressed) = 0;
    /// Opens the address when no gate is asked for.
    virtual void openDirectly();

    std::string address_;

private:
    void click();

    std::string id_;
};

}  // namespace game
