#pragma once

namespace engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

/// How far along its way a tween is when the share `t` of its time has passed.
double eased(Ease ease, double t);

}  // namespace engine
