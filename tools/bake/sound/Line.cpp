/*
 * Reads recipe files into statements. `readLines` strips comments and joins continued lines, then
 * builds a `Line` from each statement, whose constructor parses it into kind, subject and options.
 * Getters that find an option record its key through `flag`, and `rejectUnreadOptions` later
 * compares those keys with the ones given, so it must run after every reader is done.
 */
#include "Line.h"

#include <sstream>

#include "Text.h"

namespace bake {
namespace {

/// Splits at blanks, but not between double quotes, which are dropped.
std::vector<std::string> wordsOf(const std::string& text) {
    // Starting with one empty word means that `words[0]` exists even for an empty text.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (char letter : text) {
        if (letter == '"') {
            quoted = !quoted;
        } else if (letter != ' ' || quoted) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (quoted) throw std::runtime_error("a quotation mark is not closed");
    return words;
}

/// A comment starts at a '#' that begins a word; the one in "F#4" does not.
std::string withoutComment(const std::string& text) {
    // The added blank lets a '#' in the first column match too, and makes the position found that
    // of the '#' in `text`: 5 for "tone # x".
    std::string code = text.substr(0, (" " + text).find(" #"));
    // If only blanks are left, the search gives npos, and adding 1 wraps it to 0, so everything is
    // erased.
    code.erase(code.find_last_not_of(" \r") + 1);
    return code;
}

}  // namespace

Line::Line(std::filesystem::path file, int number, std::string text)
    : file_(std::move(file)), number_(number), source_(std::move(text)) {
    blame([this] { parse(); });
}

void Line::parse() {
    const std::vector<std::string> words = wordsOf(source_);
    kind_ = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::size_t equals = words[i].find('=');
        const std::string key = words[i].substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : words[i].substr(equals + 1);
        // Only the word right after the kind can be the subject. Later words without '=' become
        // flags with an empty value, so a flag put directly after the kind is taken as the
        // subject.
        if (i == 1 && equals == std::string::npos) {
            subject_ = key;
        } else if (!options_.emplace(key, value).second) {
            throw std::runtime_error("'" + key + "' is given twice");
        }
    }
}

bool Line::flag(const std::string& key) {
    read_.insert(key);
    return has(key);
}

std::string Line::text(const std::string& key) {
    if (!flag(key)) throw std::runtime_error(kind_ + " needs " + key + "=");
    return options_.at(key);
}

std::string Line::text(const std::string& key, const std::string& fallback) {
    return has(key) ? text(key) : fallback;
}

double Line::number(const std::string& key) {
    return parseNumber(text(key));
}

double Line::number(const std::string& key, double fallback) {
    return has(key) ? number(key) : fallback;
}

double Line::seconds(const std::string& key, double fallback) {
    const double value = number(key, fallback);
    if (value < 0) throw std::runtime_error(key + " cannot be negative");
    return value;
}

void Line::rejectUnreadOptions() const {
    for (const auto& [key, value] : options_) {
        if (!read_.contains(key)) throw std::runtime_error(kind_ + " has no option '" + key + "'");
    }
}

std::vector<Line> readLines(const std::filesystem::path& file) {
    std::vector<Line> lines;
    std::istringstream stream(readFile(file));
    std::string statement;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        statement += withoutComment(text);
        if (statement.ends_with('\\')) {
            // The blank keeps the words of the two lines apart. A joined statement carries the
            // number of its last line.
            statement.back() = ' ';
        } else if (!statement.empty()) {
            lines.emplace_back(file, number, statement);
            statement.clear();
        }
    }
    return lines;
}

}  // namespace bake
