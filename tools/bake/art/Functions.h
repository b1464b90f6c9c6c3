#pragma once

#include <string_view>
#include <vector>

#include "art/Value.h"

namespace bake {

/// Calls one of the functions that expressions may use.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

}  // namespace bake
