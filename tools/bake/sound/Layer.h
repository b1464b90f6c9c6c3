#pragma once

#include "Cookbook.h"
#include "Signal.h"

namespace bake {

/// The sound that a layer is part of.
struct Canvas {
    double seconds;
    bool loop;
};

/// Renders one layer from the start of its sound to the end of its own tail. Every layer is first
/// brought to the same loudness, so that `gain=` tells how loud it is beside the others.
Signal renderLayer(Line& line, const Canvas& canvas, const Cookbook& book);

}  // namespace bake
