#pragma once

#include <string>

#include "game/tray/TableItem.h"

namespace game {

/// What a group of items stands on: two caps and a middle that is stretched between them.
class Pad : public TableItem {
public:
    static constexpr double min_size = 100;

    /// In its own units. It never gets narrower than `min_size`, nor than its two caps.
    void setWidth(double width);
    double pad_width() const { return width_; }

protected:
    /// The three pictures are named `prefix` and 1, 2 and 3.
    explicit Pad(const std::string& prefix);

private:
    Image& part1_;
    Image& part2_;
    Image& part3_;
    double width_ = 0;
};

/// The steel dish of the instruments.
class PadForDiagnostics : public Pad {
public:
    PadForDiagnostics() : Pad("pads/padeklas_") {}
};

/// The soft mat of the medicines.
class PadForMedicine : public Pad {
public:
    PadForMedicine() : Pad("pads/padeklas2_") {}
};

}  // namespace game
