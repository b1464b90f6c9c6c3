#pragma once

#include "engine/display/Clip.h"
#include "game/table/DragItem.h"

namespace game {

/// The plaster that stands in the box. In the hand it dances to a tune of its own; after every
/// release it comes back as the next of five, and the next visit goes on where this one stopped.
class PlasterDarg : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::PLASTER;

    PlasterDarg();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;

    /// The picture of this plaster once it is stuck on.
    std::string texture() const;

    /// It is back in the box.
    Signal<> returned;

private:
    struct Colour;

    void nextColour();

    const Colour* colour_ = nullptr;
    Ref<Clip> clip_;
};

}  // namespace game
