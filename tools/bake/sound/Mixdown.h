#pragma once

#include "Cookbook.h"
#include "Signal.h"

namespace bake {

/// The finished sound of a recipe: its layers mixed, ended or looped, and set to its class's level.
Channels mixDown(Recipe recipe, const Cookbook& book);

}  // namespace bake
