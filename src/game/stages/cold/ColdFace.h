#pragma once

#include "engine/effects/Emitter.h"
#include "game/patient/face/Face.h"
#include "game/stages/cold/ColdMouth.h"
#include "game/stages/cold/Nose.h"
#include "game/stages/cold/Perspiration.h"

namespace game {

/// The head of the cold stage: flushed, sweating and sneezing, with a red nose and a mouth that
/// opens for the throat spray.
class ColdFace : public Face {
public:
    ColdFace();

    /// The medicine works: the flush fades, and the sweat and the sneezes stop.
    void coolDown();

    void openMouth();
    void closeMouth();

    Nose& sickNose;
    Ref<ColdMouth> coldMouth;  ///< from the first opening on

private:
    void sneeze();
    void addSneezeSpray();

    Ref<Image> redface_;
    Perspiration& perspiration_;
    Ref<Emitter> sneezeSpray_;
    Handle sneezing_;
    Handle closing_;
};

}  // namespace game
