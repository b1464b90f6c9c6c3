#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Curve.h"

namespace bake {

/// A mistake in a source, with its file and line in the message.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One statement of a recipe file: `KIND [SUBJECT] key=value flag ...`. It remembers which options
/// were asked for, so that a misspelt one is an error instead of a silent default.
class Line {
public:
    Line(std::filesystem::path file, int number, std::string text);

    const std::filesystem::path& file() const { return file_; }
    const std::string& source() const { return source_; }
    const std::string& kind() const { return kind_; }
    const std::string& subject() const { return subject_; }

    bool has(const std::string& key) const { return options_.contains(key); }
    bool flag(const std::string& key);
    std::string text(const std::string& key);
    std::string text(const std::string& key, const std::string& fallback);
    double number(const std::string& key);
    double number(const std::string& key, double fallback);
    /// A number of seconds, which cannot be negative.
    double seconds(const std::string& key, double fallback);
    Curve curve(const std::string& key) { return Curve(text(key)); }
    Curve curve(const std::string& key, const std::string& fallback) {
        return Curve(text(key, fallback));
    }
    void rejectUnreadOptions() const;

    /// Runs `work`, and turns what it throws into a SourceError that points at this line.
    template <typename Work>
    auto blame(Work work) const {
        try {
            return work();
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            throw SourceError(file_.string() + ":" + std::to_string(number_) + ": " + error.what());
        }
    }

private:
    void parse();

    std::filesystem::path file_;
    int number_;
    std::string source_;
    std::string kind_;
    std::string subject_;
    std::map<std::string, std::string> options_;
    std::set<std::string> read_;
};

/// The statements of a file, without its comments and with continued lines joined.
std::vector<Line> readLines(const std::filesystem::path& file);

}  // namespace bake
