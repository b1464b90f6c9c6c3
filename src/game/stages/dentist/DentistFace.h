#pragma once

#include "game/patient/face/Face.h"
#include "game/stages/dentist/BigMouth.h"

namespace game {

class Pain;

/// The head of the dentist stage. It comes with a swollen cheek; a tap on that starts the
/// treatment, for which it opens its mouth so wide that eyes and nose have to move up.
class DentistFace : public Face {
public:
    DentistFace();

    void makeBigMouth();

    Ref<BigMouth> newMouth;  ///< empty until `makeBigMouth`

private:
    void makeToothache();
    void onCheekTap();
    /// The bad tooth is out: the swelling goes, the mouth closes and the stage ends.
    void removeBigScheek();

    Image& bigCheek_;
    Ref<Pain> pain_;
};

}  // namespace game
