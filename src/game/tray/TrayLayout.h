#pragma once

#include "game/tray/Pad.h"

namespace game {

/// Gives the tray's items their places from left to right, with a gap between the groups, and fits
/// the two pads under theirs. Places are in tray units; the pads count in their own, twice as fine.
class TrayLayout {
public:
    TrayLayout(Pad& diagnosticsPad, Pad& medicinePad);

    void place(TableItem& item);
    /// After the last item. Returns the width of the whole shelf.
    double finish();

private:
    void beginMedicine();
    void beginProphylactic();

    Pad& diagnosticsPad_;
    Pad& medicinePad_;
    std::vector<TableItem*> placed_;
    double width_ = 0;
    double diagnosticsLength_ = 0;
    double medicineLength_ = 0;
    bool medicine_added_ = false;
    bool imunitet_added_ = false;
};

}  // namespace game
