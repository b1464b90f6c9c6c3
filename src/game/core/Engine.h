#pragma once

// The parts of the engine that nearly all game code uses, under their plain names.

#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/time/Timeline.h"

namespace game {

using namespace engine;

}  // namespace game
