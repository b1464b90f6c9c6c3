#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bake {

/// Remembers what was baked, under a hash of all that went into it. Builds may share one folder.
class Cache {
public:
    /// `bakeVersion` changes whenever the same sources might be baked differently.
    Cache(std::filesystem::path folder, std::string bakeVersion)
        : folder_(std::move(folder)), version_(std::move(bakeVersion)) {}

    /// What `make` gave for this `recipe`, now or earlier.
    std::string get(const std::string& recipe, const std::function<std::string()>& make) const;

    /// Forgets what has gone unused longest, once the folder has grown large.
    void prune() const;

private:
    std::filesystem::path folder_;
    std::string version_;
};

}  // namespace bake
