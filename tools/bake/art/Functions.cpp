/*
 * Holds the functions that expressions can call, in one table with the number of arguments each
 * needs. callFunction() finds the entry by name and checks the count before calling it, so the
 * functions index their arguments without checking again.
 */
#include "art/Functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "art/SourceError.h"

namespace bake {
namespace {

using Arguments = const std::vector<Value>&;

// Splits a colour into red, green and blue from 0 to 255. The short form has its digits doubled
// first, so #f80 becomes #ff8800 and gives 255, 136 and 0. Apart from white and black, no colour
// names are known.
std::array<int, 3> channelsOf(const Value& colour) {
    std::string text = colour.text();
    if (text == "white") text = "#fff";
    if (text == "black") text = "#000";
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw SourceError("'" + colour.text() + "' is not a colour of the form #rrggbb");
    }
    const int rgb = std::stoi(text.substr(1), nullptr, 16);
    return {rgb >> 16, (rgb >> 8) & 255, rgb & 255};
}

Value mix(Arguments a) {
    const auto from = channelsOf(a[0]);
    const auto to = channelsOf(a[1]);
    const double share = std::clamp(a[2].number(), 0.0, 1.0);
    unsigned rgb = 0;
    // Blends channel by channel and shifts each into place, red ending up on top. Halfway from
    // #000 to #fff a channel is 127.5, rounds to 128, and the result is #808080.
    for (size_t i = 0; i < 3; ++i) rgb = rgb << 8 | std::lround(std::lerp(from[i], to[i], share));
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", rgb);
    return std::string(text);
}

Value pick(Arguments a) {
    const double index = std::floor(a[0].number());
    // The first argument is the index, so the choices start at a[1]: with three choices the size
    // is 4 and the index may be 0 to 2. Written as a negated test, it turns NaN away too.
    if (!(index >= 0 && index + 1 < static_cast<double>(a.size()))) {
        throw SourceError("pick has no choice number " + a[0].text());
    }
    return a[static_cast<size_t>(index) + 1];
}

// Puts zeros in front until the width is reached: the text 7 with width 3 gives 007. Longer text
// is not cut.
Value pad(Arguments a) {
    std::string digits = a[0].text();
    while (static_cast<double>(digits.size()) < a[1].number()) digits.insert(0, "0");
    return digits;
}

Value clamp(Arguments a) {
    // The upper bound is applied last and wins if the bounds are crossed.
    return std::min(std::max(a[0].number(), a[1].number()), a[2].number());
}

// Unlike mix, this does not limit the share: from 0 to 10 at 1.5 gives 15.
Value lerp(Arguments a) {
    return std::lerp(a[0].number(), a[1].number(), a[2].number());
}

struct Function {
    std::string_view name;
    size_t arguments;
    Value (*call)(Arguments);
    // Makes the number of arguments a minimum instead of an exact count.
    bool takesMore = false;
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0].number()); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0].number()); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"pow", 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"min", 2, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }, true},
    {"max", 2, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }, true},
    {"clamp", 3, clamp},
    {"lerp", 3, lerp},
    {"pick", 2, pick, true},
    {"pad", 2, pad},
    {"mix", 3, mix},
};

}  // namespace

Value callFunction(std::string_view name, const std::vector<Value>& arguments) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) {
        throw SourceError("unknown function '" + std::string(name) + "'");
    }
    if (arguments.size() < function->arguments ||
        (arguments.size() > function->arguments && !function->takesMore)) {
        throw SourceError(std::string(name) + " takes " + std::to_string(function->arguments) +
                          " arguments");
    }
    return function->call(arguments);
}

}  // namespace bake
