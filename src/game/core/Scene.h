#pragma once

#include "game/core/Engine.h"

namespace game {

class BodyCold;
class Child;
class ChildScene;
class ColdTable;
class DentistTable;
class HoneyTable;
class MushromTable;
class RentgenTable;
class SplinterTable;

/// How the pieces of a treatment stage find each other. Each enters itself when it is built, and
/// its entry reads as empty once the stage is gone.
struct Scene {
    static inline Ref<ChildScene> childScene;
    static inline Ref<Child> child;
    static inline Ref<BodyCold> coldBody;

    static inline Ref<SplinterTable> splinterTable;
    static inline Ref<MushromTable> mushroomTable;
    static inline Ref<RentgenTable> rentgenTable;
    static inline Ref<ColdTable> coldTable;
    static inline Ref<DentistTable> dentistTable;
    static inline Ref<HoneyTable> honeyTable;
};

}  // namespace game
