#pragma once

#include "game/patient/ailments/LiftOff.h"

namespace game {

/// A bit of the bush that the child fell into. It is lifted onto the table and goes into the bin.
class Greenery : public LiftOff {
protected:
    explicit Greenery(std::string_view texture);

    void onLift() override;
    void onRelease() override;
};

/// A twig in the helmet. Taking it is only for fun: the stage can end with it still there.
class Stick : public Greenery {
public:
    Stick() : Greenery("stick") {}
};

/// A leaf on the skin. It has to come off before the dirt beneath can be washed.
class Leaf : public Greenery {
public:
    explicit Leaf(int id);

protected:
    void onLift() override;
};

}  // namespace game
