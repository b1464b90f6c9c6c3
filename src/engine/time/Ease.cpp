/*
 * Computes easing curves from a few basic shapes that start slowly. `out` and `inOut` build the
 * other variants by mirroring them, so a new shape needs only its "in" form.
 */
#include "engine/time/Ease.h"

#include "engine/core/Geometry.h"

namespace engine {

namespace {

using Curve = double (*)(double);

double quad(double t) {
    return t * t;
}
double cubic(double t) {
    return t * t * t;
}

// Dips below zero before it sets off: at 0.5 it is about -0.088.
double back(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A swing that doubles in size with every tenth of the time and peaks at 1 at the end; one period
// earlier, at 0.7, it reaches 0.125.
double elastic(double t) {
    constexpr double kPeriod = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// The curve turned by half a circle: `quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double out(Curve in, double t) {
    return 1 - in(1 - t);
}
// Two half-size copies that meet at 0.5: `quad` gives 0.125 at 0.25 and 0.875 at 0.75.
double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease ease, double t) {
    // Makes both ends exact, since `elastic` is not quite 0 at the start, and holds times outside
    // the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::QuadIn: return quad(t);
        case Ease::QuadOut: return out(quad, t);
        case Ease::QuadInOut: return inOut(quad, t);
        case Ease::CubicIn: return cubic(t);
        case Ease::CubicOut: return out(cubic, t);
        case Ease::CubicInOut: return inOut(cubic, t);
        case Ease::BackIn: return back(t);
        case Ease::BackOut: return out(back, t);
        case Ease::BackInOut: return inOut(back, t);
        case Ease::ElasticIn: return elastic(t);
        case Ease::ElasticOut: return out(elastic, t);
        case Ease::ElasticInOut: return inOut(elastic, t);
    }
    return t;
}

}  // namespace engine
