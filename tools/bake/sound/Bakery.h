#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Cookbook.h"

namespace bake {

/// Keeps a folder of WAV files in step with a cookbook. A sound is only rendered when the cache,
/// which several builds may share, has nothing made of the same ingredients.
class Bakery {
public:
    Bakery(const Cookbook& book, std::filesystem::path output, std::filesystem::path cache);

    /// Bakes on all cores and returns one message for each sound that failed.
    std::vector<std::string> bakeAll() const;

private:
    void bake(const Recipe& recipe) const;
    void removeStaleSounds() const;
    std::filesystem::path outputOf(const Recipe& recipe) const;

    const Cookbook& book_;
    std::filesystem::path output_;
    std::filesystem::path cache_;
};

}  // namespace bake
