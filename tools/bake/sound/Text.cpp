/*
 * Reads whole files and takes apart the small notations of the recipes: separated words, numbers
 * and note names. Malformed numbers and notes throw with the offending text quoted.
 */
#include "Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace bake {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator find() gives npos, which min() turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Trailing characters count as an error, so "12x" is refused, as is "inf".
    if (error != std::errc() || end != last || !std::isfinite(number)) {
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    }
    return number;
}

int parseKey(std::string_view text) {
    // A letter's position is its distance from C in semitones. "Bb3" gives 12 * (3 + 1) + 11 - 1 =
    // 58.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
        throw std::runtime_error("'" + std::string(text) + "' is not a note");
    }
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const int octave = static_cast<int>(parseNumber(text.substr(accidental ? 2 : 1)));
    return 12 * (octave + 1) + static_cast<int>(kOctave.find(text[0])) + accidental;
}

}  // namespace bake
