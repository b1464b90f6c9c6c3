#pragma once

#include "game/core/Edition.h"

namespace game {

/// The edition that answers the Back key. It has no banner and reports nothing to anyone.
class BackKeyEdition : public Edition {
public:
    bool isPromotion() const override { return false; }
};

}  // namespace game
