#pragma once

#include <gtest/gtest.h>

#include "play/Treatments.h"

namespace game {

/// One child's visit for one treatment, as the parameter of a test.
using Visit = std::tuple<const Treatment*, std::string_view>;

inline auto everyVisit() {
    return testing::Combine(testing::ValuesIn(kTreatments), testing::ValuesIn(kCharacters));
}

inline std::string nameOfVisit(const testing::TestParamInfo<Visit>& info) {
    return std::string(std::get<0>(info.param)->id) + "_" + std::string(std::get<1>(info.param));
}

}  // namespace game
