#pragma once

#include <iterator>

#include "engine/core/Random.h"

namespace game::DataUtil {

/// One element of a list that is not empty, by chance.
template <class List>
auto randomFromArray(const List& list) {
    const double count = static_cast<double>(std::size(list));
    return list[static_cast<std::size_t>(engine::random(0, count - 0.001))];
}

}  // namespace game::DataUtil
