/*
 * Evaluates the small expression language used in sheets and fills its results into text.
 * interpolate() cuts out what stands between double braces and passes it to evaluate(), which runs
 * a Parser over it once; assign() uses both to set variables in a scope. The parser descends from
 * choice through binary and unary to primary and computes values as it reads, with no tree in
 * between. A live flag travels down with it, and while it is off, names are not looked up and
 * functions are not called.
 */
#include "art/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "art/Functions.h"
#include "art/SourceError.h"

namespace bake {
namespace {

using Operand = const Value&;

// A higher rank binds more tightly.
struct Operator {
    std::string_view sign;
    int rank;
    Value (*apply)(Operand, Operand);
};

// One text operand is enough to make this a joining of texts rather than a sum.
Value add(Operand a, Operand b) {
    if (a.isText() || b.isText()) return a.text() + b.text();
    return a.number() + b.number();
}

// Longer signs come before their own first letters.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) -> Value { return a.holds() || b.holds(); }},
    {"&&", 2, [](Operand a, Operand b) -> Value { return a.holds() && b.holds(); }},
    {"==", 3, [](Operand a, Operand b) -> Value { return a == b; }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return a != b; }},
    {"<=", 4, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">=", 4, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<", 4, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {">", 4, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"+", 5, add},
    {"-", 5, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 6, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 6, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
    {"%", 6, [](Operand a, Operand b) -> Value { return std::fmod(a.number(), b.number()); }},
};

/// Works an expression out while reading it. A branch that is not taken is read with `live` off,
/// so it may use names that only another child's palette has.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    Value whole() {
        Value value = choice(true);
        if (!trimmed(rest_).empty()) throw unexpected();
        return value;
    }

private:
    // Both branches have to be read, since that is what moves past their text, but at most one is
    // live. Each branch is a choice again, so a ? 1 : b ? 2 : 3 groups to the right.
    Value choice(bool live) {
        const Value condition = binary(1, live);
        if (!accept("?")) return condition;
        const Value yes = choice(live && condition.holds());
        expect(":");
        const Value no = choice(live && !condition.holds());
        return condition.holds() ? yes : no;
    }

    // Reads operators of at least the given rank. The right side asks for one rank more, which
    // makes equal ranks group to the left: 10 - 4 - 3 takes 4 alone as the right side, gets 6,
    // then 3. In 2 + 3 * 4 the right side still accepts the * and comes to 12, so the sum is 14.
    Value binary(int lowestRank, bool live) {
        Value left = unary(live);
        while (const Operator* op = acceptOperator(lowestRank)) {
            // A left side that holds decides ||, and one that does not decides &&. The right side
            // is then read with live off, and whatever it yields cannot change the outcome.
            const bool settled = op->sign == (left.holds() ? "||" : "&&");
            const Value right = binary(op->rank + 1, live && !settled);
            if (live) left = op->apply(left, right);
        }
        return left;
    }

    Value unary(bool live) {
        if (accept("!")) return !unary(live).holds();
        if (accept("+")) return unary(live);
        if (!accept("-")) return primary(live);
        const Value value = unary(live);
        // With live off the value may be a mere placeholder, so it is not asked for its number.
        return live ? -value.number() : 0;
    }

    Value primary(bool live) {
        if (accept("(")) {
            Value value = choice(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Without a closing quote find() gives npos, take() hands over all that is left, and
            // expect() throws. Blanks inside the quotes are kept, as nothing trims after the
            // opening one.
            std::string text(take(rest_.find('\'')));
            expect("'");
            return text;
        }
        // A colour such as #ff8800 needs no quotes and becomes text with its # kept.
        if (accept("#")) return std::string("#").append(word());
        if (rest_.starts_with('.') || (!rest_.empty() && std::isdigit(rest_[0]))) return number();
        const auto name = word();
        if (accept("(")) return call(name, live);
        return live ? scope_.get(name) : Value();
    }

    Value call(std::string_view name, bool live) {
        std::vector<Value> arguments;
        // Reads at least one argument, so empty brackets are an error.
        do arguments.push_back(choice(live));
        while (accept(","));
        expect(")");
        return live ? callFunction(name, arguments) : Value();
    }

    double number() {
        double value = 0;
        const auto [stop, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc()) throw unexpected();
        take(stop - rest_.begin());
        return value;
    }

    std::string_view word() {
        size_t length = 0;
        while (length < rest_.size() && (std::isalnum(rest_[length]) || rest_[length] == '_')) {
            ++length;
        }
        if (length == 0) throw unexpected();
        return take(length);
    }

    // An operator of too low a rank is left unread for a caller further up, which accepts lower
    // ranks.
    const Operator* acceptOperator(int lowestRank) {
        for (const Operator& op : kOperators) {
            if (op.rank >= lowestRank && accept(op.sign)) return &op;
        }
        return nullptr;
    }

    // Blanks are dropped even when the sign does not match, which is why the callers need not skip
    // them.
    bool accept(std::string_view sign) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(sign)) return false;
        take(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw SourceError("expected " + std::string(sign));
    }

    // A length beyond the end takes just what is there.
    std::string_view take(size_t length) {
        const auto taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    SourceError unexpected() const {
        return SourceError(rest_.empty() ? "ends too early"
                                         : "unexpected '" + std::string(rest_) + "'");
    }

    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

// Errors from inside are reported together with the expression. The check for infinity and NaN
// looks at the final value alone: 1 / 0 throws, while 1 / 0 > 5 is a plain comparison by then.
Value evaluate(std::string_view expression, const Scope& scope) {
    return within("{{" + std::string(expression) + "}}", [&] {
        Value value = Parser(expression, scope).whole();
        if (!value.isText() && !std::isfinite(value.number())) throw SourceError("not a number");
        return value;
    });
}

// Works from front to back and drops what it has handled, so braces that come out of a value are
// not evaluated again. In a{{1+1}}b the opening is at 1 and the closing at 6, which gives the 3
// characters 1+1 and leaves b.
std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open; (open = text.find("{{")) != text.npos;) {
        const size_t close = text.find("}}", open);
        if (close == text.npos)
            throw SourceError("{{ is not closed in '" + std::string(text) + "'");
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 2, close - open - 2), scope).text();
        text.remove_prefix(close + 2);
    }
    return result.append(text);
}

void assign(std::string_view assignments, Scope& scope) {
    while (!assignments.empty()) {
        const auto one = assignments.substr(0, assignments.find(';'));
        // The extra 1 skips the semicolon, and min() covers the last assignment, which may have
        // none.
        assignments.remove_prefix(std::min(one.size() + 1, assignments.size()));
        if (trimmed(one).empty()) continue;
        // The first = splits name from expression, so a = b == c sets a to the comparison. Each
        // result is stored at once, and later assignments can use it.
        const size_t equals = one.find('=');
        if (equals == one.npos) throw SourceError("expected = in '" + std::string(one) + "'");
        const auto expression = interpolate(trimmed(one.substr(equals + 1)), scope);
        scope.set(trimmed(one.substr(0, equals)), evaluate(expression, scope));
    }
}

}  // namespace bake
