#pragma once

#include "Signal.h"

namespace bake {

/// Adds the echo of a small, soft playroom. `amount` is its gain against the dry sound, and
/// `decay` the seconds in which it dies away; the channels must have that much room at their end.
void addRoom(Channels& channels, double amount, double decay);

}  // namespace bake
