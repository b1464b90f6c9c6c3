#pragma once

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

namespace game {

/// A value as it stands in a log line. A blank follows it unless it is empty, zero, false or
/// absent.
template <class T>
std::string logWord(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        std::ostringstream word;
        word << std::boolalpha << value << (std::fabs(value) > 0 ? " " : "");
        return word.str();
    } else {
        const std::string text(value);
        return text.empty() ? text : text + ' ';
    }
}

template <class T>
std::string logWord(const std::optional<T>& value) {
    return value ? logWord(*value) : "null";
}

template <class... Values>
std::string logLine(const Values&... values) {
    return (std::string() + ... + logWord(values));
}

}  // namespace game
