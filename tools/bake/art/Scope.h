#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "art/Value.h"

namespace bake {

using Names = std::map<std::string, Value, std::less<>>;

/// The children, in the order of their atlases.
inline constexpr std::string_view kChildren[] = {"girl", "boy", "afro"};

/// The named colours and measures of `art/palettes`: one set for each child over a common one.
class Palettes {
public:
    explicit Palettes(const std::filesystem::path& folder);

    /// All names known with `child`'s palette in force; with no child, the common ones.
    const Names& of(std::string_view child) const;

private:
    void read(const std::filesystem::path& file, const std::string& child);

    std::map<std::string, Names, std::less<>> sets_;
};

/// The variables and the palette in force at one element of a sheet.
class Scope {
public:
    Scope(const Palettes& palettes, std::string_view child)
        : palettes_(&palettes), palette_(&palettes.of(child)) {}

    void usePalette(std::string_view child) { palette_ = &palettes_->of(child); }
    void set(std::string_view name, Value value) {
        variables_[std::string(name)] = std::move(value);
    }
    const Value& get(std::string_view name) const;

private:
    const Palettes* palettes_;
    const Names* palette_;
    Names variables_;
};

}  // namespace bake
