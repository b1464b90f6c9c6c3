#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// A value that changes along a layer, written "200>800>400": it passes through its points at
/// even distances. A note name stands for its frequency.
class Curve {
public:
    explicit Curve(std::string_view text);

    /// The value at `progress`, from 0 (the first point) to 1 (the last).
    double at(double progress) const;

private:
    std::vector<double> points_;
};

}  // namespace bake
