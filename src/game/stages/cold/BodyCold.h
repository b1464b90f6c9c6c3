#pragma once

#include "game/core/util/HitArea.h"
#include "game/patient/Body.h"

namespace game {

class ThermometerDrag;

/// The body of the cold stage, with a sore throat and an armpit that takes the thermometer.
class BodyCold : public Body {
public:
    BodyCold();

    /// Lifts the arm and shows where the thermometer goes.
    void prepare();
    /// Lowers the arm and hides that guide.
    void resset();
    /// Tucks the thermometer under the arm, where it takes the fever in a close-up.
    void putThermometer(ThermometerDrag& thermometer);
    /// Lets the red of the throat fade.
    void heal();

    HitArea& hitarea;  ///< the armpit

private:
    void pushIn(ThermometerDrag& thermometer);

    Image& white_;
    Image& throat_;
};

}  // namespace game
