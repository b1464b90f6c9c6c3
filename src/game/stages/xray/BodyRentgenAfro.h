#pragma once

#include "game/stages/xray/BodyRentgen.h"

namespace game {

/// The third child has two sound arms and a broken leg, which keeps still and needs no sling.
class BodyRentgenAfro : public BodyRentgen {
public:
    BodyRentgenAfro();

    void prepareHand() override;

protected:
    void createBintas(GypsDrag& cast) override;

private:
    Ref<Image> leg_;
};

}  // namespace game
