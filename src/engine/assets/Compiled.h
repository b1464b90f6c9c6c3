#pragma once

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/formats/Resources.h"

namespace engine {

/// One that is not in the table is reported as missing and comes back empty.
inline Resource findCompiled(std::span<const Resource> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Resource::name);
    if (found != table.end()) return *found;
    runtime().shell().reportMissing(name);
    return {};
}

}  // namespace engine
