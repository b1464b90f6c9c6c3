/*
 * Converts between the texts of an art source and the numbers or texts they stand for. Reading is
 * strict, so a malformed number is reported instead of being cut short, and writing gives the
 * shortest form that six decimals allow.
 */
#include "art/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "art/SourceError.h"

namespace bake {

Value Value::parse(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" stays a text. So do "inf" and "nan", which
    // from_chars would accept.
    if (error == std::errc() && stop == end && std::isfinite(number)) return number;
    return std::string(text);
}

bool Value::holds() const {
    // A text holds unless it is empty, so the text "0" holds although the number 0 does not.
    return isText() ? !text().empty() : number() != 0;
}

double Value::number() const {
    if (!isText()) return std::get<double>(content_);
    const Value parsed = parse(trimmed(text()));
    if (parsed.isText()) throw SourceError("'" + text() + "' is not a number");
    return parsed.number();
}

std::string Value::text() const {
    if (isText()) return std::get<std::string>(content_);
    if (!std::isfinite(number())) throw SourceError("the result is not a finite number");
    std::string digits = std::to_string(number());
    // 2.5 goes from "2.500000" to "2.5", and 100 from "100.000000" to "100." and then "100". A
    // tiny negative number ends as "-0", hence the last line.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<double> parseNumbers(std::string_view list) {
    std::string spaced(list);
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream words(spaced);
    std::vector<double> numbers;
    for (std::string word; words >> word;) numbers.push_back(Value(word).number());
    return numbers;
}

}  // namespace bake
