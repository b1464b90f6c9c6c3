#pragma once

#include "game/core/Engine.h"

namespace game {

/// The patient below the head. As it stands it is the plain body with two hanging arms; a stage
/// that needs other arms starts from a bare one and adds its own pictures.
class Body : public Node {
public:
    Body();

    /// The pose for the end of the stage.
    virtual void finalbody() {}

    /// Sways the two plain arms for good, if the body has them.
    void startHandsMovemont();
    /// Leaves the arms where they are.
    void stopHandsMovemont();

protected:
    struct Bare {};
    explicit Body(Bare) {}

    /// Adds what lies behind the arms, which only the afro child has.
    void addDressBack();
    /// Adds the clothes, with neck and legs, as `bodyImg`.
    void addDress();

    Ref<Image> bodyImg;
    Ref<Image> rightHandImg;
    Ref<Image> leftHandImg;

private:
    Timeline rightSway_{*this};
    Timeline leftSway_{*this};
};

}  // namespace game
