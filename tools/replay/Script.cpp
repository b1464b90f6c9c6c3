/*
 * Turns the text of a script into a list of commands, one for each line that is not blank or a
 * comment. The table of forms drives it all: a line's first word picks a form, whose argument
 * names are then read off one by one, each consuming its part of the line. The same argument
 * string serves as the usage text in the error. The first line that does not fit throws, so a
 * caller gets either the whole script or none.
 */
#include "replay/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace replay {

namespace {

using Verb = Command::Verb;

// The arguments are names separated by blanks. Brackets mark one that may be missing, and a name
// that takes free text must come last, as it swallows the rest of the line.
struct Form {
    std::string_view name;
    Verb verb;
    std::string_view arguments;
};

constexpr std::array kForms{
    Form{.name = "wait", .verb = Verb::Wait, .arguments = "S"},
    Form{.name = "down", .verb = Verb::Down, .arguments = "F X Y"},
    Form{.name = "up", .verb = Verb::Up, .arguments = "F"},
    Form{.name = "move", .verb = Verb::Move, .arguments = "F X Y [S]"},
    Form{.name = "tap", .verb = Verb::Tap, .arguments = "X Y"},
    Form{.name = "back", .verb = Verb::Back},
    Form{.name = "deactivate", .verb = Verb::Deactivate},
    Form{.name = "activate", .verb = Verb::Activate},
    Form{.name = "until", .verb = Verb::Until, .arguments = "S TEXT"},
    Form{.name = "shot", .verb = Verb::Shot, .arguments = "FILE"},
};

// The carriage return is here so that scripts with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";

// Text of blanks alone becomes empty: the first search finds nothing and everything is removed,
// and in the second npos + 1 wraps to 0.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Expects text without leading blanks, and leaves it that way for the next call: "tap 10 20" gives
// "tap" and leaves "10 20".
std::string_view takeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = trimmed(text.substr(word.size()));
    return word;
}

// The whole word must be a number, so "3x" fails, as does "1.5" for a finger. from_chars also
// accepts "inf" and "nan", which isfinite turns away.
template <class Number>
bool takeNumber(std::string_view& text, Number& number) {
    const std::string_view word = takeWord(text);
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end() && std::isfinite(number);
}

/// Reads from `text` the argument that a form calls `name`.
bool takeArgument(std::string_view name, std::string_view& text, Command& command) {
    // A missing optional argument leaves the default in the command: `move` without S keeps 0
    // seconds, which the runner plays as a single step.
    if (text.empty()) return name.starts_with('[');
    if (name == "F") return takeNumber(text, command.finger) && command.finger >= 0;
    if (name == "X") return takeNumber(text, command.point.x);
    if (name == "Y") return takeNumber(text, command.point.y);
    if (name == "S" || name == "[S]") {
        return takeNumber(text, command.seconds) && command.seconds >= 0;
    }
    // Any other name takes all that is left, inner blanks included.
    command.text = text;
    text = {};
    return true;
}

Command parseCommand(std::string_view text, int line) {
    const std::string name(takeWord(text));
    const auto* form = std::ranges::find(kForms, name, &Form::name);
    if (form == kForms.end()) {
        throw Failure(Failure::Kind::BadScript, line, "there is no command \"" + name + '"');
    }

    Command command{.verb = form->verb, .line = line};
    bool fits = true;
    for (std::string_view wanted = form->arguments; fits && !wanted.empty();) {
        fits = takeArgument(takeWord(wanted), text, command);
    }
    // Words left over are as wrong as missing ones: "back 1" is answered with the usage "back".
    if (!fits || !text.empty()) {
        const std::string usage = name + ' ' + std::string(form->arguments);
        throw Failure(Failure::Kind::BadScript, line,
                      "expected \"" + std::string(trimmed(usage)) + '"');
    }
    return command;
}

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // The cut comes before any parsing, so a text or file name cannot contain a #. Skipped
        // lines are still counted, which keeps the numbers in error messages right.
        const auto command = trimmed(std::string_view(line).substr(0, line.find('#')));
        if (!command.empty()) script.push_back(parseCommand(command, number));
    }
    return script;
}

}  // namespace replay
