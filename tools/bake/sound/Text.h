#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string readFile(const std::filesystem::path& path);
/// The non-empty pieces of `text` between the separators.
std::vector<std::string> split(std::string_view text, char separator);

double parseNumber(std::string_view text);
/// The MIDI key of a note name such as "C4" (middle C), "F#5" or "Bb3".
int parseKey(std::string_view text);

/// The row of `table` called `name`. The error for an unknown name lists the known ones.
template <typename Table>
const auto& rowNamed(const Table& table, std::string_view name) {
    std::string known;
    for (const auto& row : table) {
        if (row.name == name) return row;
        known.append(" ").append(row.name);
    }
    throw std::runtime_error("'" + std::string(name) + "' is none of:" + known);
}

}  // namespace bake
