#pragma once

#include <string>
#include <string_view>

#include "art/Scope.h"

namespace bake {

Value evaluate(std::string_view expression, const Scope& scope);

/// `text` with each `{{expression}}` replaced by its value.
std::string interpolate(std::string_view text, const Scope& scope);

/// Carries out "a = 1; b = a * 2".
void assign(std::string_view assignments, Scope& scope);

}  // namespace bake
