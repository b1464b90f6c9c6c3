#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Something the game did that can be noticed without looking at the screen.
struct Line {
    double seconds = 0;
    std::string kind;  ///< "sound", "loop", "stop", "trace" or "missing"
    std::string text;

    bool operator==(const Line&) const = default;
};

/// The virtual clock of a headless run, and the record of what happened when.
class Transcript {
public:
    double now() const { return now_; }
    void advanceTo(double time);

    void add(std::string kind, std::string text);
    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    void onLine(std::function<void(const Line&)> listener) { listener_ = std::move(listener); }

private:
    double now_ = 0;
    std::vector<Line> lines_;
    std::function<void(const Line&)> listener_;
};

}  // namespace platform
