#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bake {

/// What an expression yields: a number or a text. Colours are texts, truth is 1 or 0.
class Value {
public:
    Value(double number = 0) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}

    /// A number if `text` spells one, else the text.
    static Value parse(std::string_view text);

    bool isText() const { return std::holds_alternative<std::string>(content_); }
    bool holds() const;
    double number() const;
    std::string text() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<double, std::string> content_;
};

std::string_view trimmed(std::string_view text);

/// The numbers of a list such as "0 0 120, 80".
std::vector<double> parseNumbers(std::string_view list);

}  // namespace bake
