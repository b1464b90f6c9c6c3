/*
 * Keeps a running right edge, `width_`, and turns each item into a slot beginning there. `place`
 * must get the diagnostics first, then medicines, then the rest, because a pad is fitted once,
 * when the next group begins. `finish` covers a shelf of diagnostics alone.
 */
#include "game/tray/TrayLayout.h"

namespace game {

namespace {
constexpr double kItemGap = 10;
constexpr double kGroupGap = 30;
constexpr double kFirstPadWidth = 200;
constexpr double kShortestDiagnostics = 170;
// What each pad is wider than its items.
constexpr double kDiagnosticsRim = 70;
constexpr double kMedicineRim = 120;
}  // namespace

TrayLayout::TrayLayout(Pad& diagnosticsPad, Pad& medicinePad)
    : diagnosticsPad_(diagnosticsPad), medicinePad_(medicinePad) {
    diagnosticsPad.defPosition.x = -20;
    diagnosticsPad.setWidth(kFirstPadWidth);
    medicinePad.setWidth(kFirstPadWidth);
}

void TrayLayout::place(TableItem& item) {
    if (item.items_class == ItemClass::DIAGNOSTIKS) {
        diagnosticsLength_ += item.tableWidht + kItemGap;
    } else if (!medicine_added_) {
        beginMedicine();
    }
    if (item.items_class == ItemClass::MEDICNE) {
        medicineLength_ += item.tableWidht + kItemGap;
    } else if (medicine_added_ && !imunitet_added_) {
        beginProphylactic();
    }

    // The slot is half of `tableWidht`, so a quarter of it leads to the middle: width 100 on an
    // empty shelf gives x 25 and moves the edge to 60.
    item.defPosition.x = width_ + item.tableWidht / 4;
    width_ += item.tableWidht / 2 + kItemGap;
    placed_.push_back(&item);
}

void TrayLayout::beginMedicine() {
    medicine_added_ = true;
    width_ += kGroupGap;
    // A short group is centred on a pad of the least length. One item of width 70 counts 80, lacks
    // 90 and moves right by 45; the pad becomes 170 + 70 = 240.
    if (const double lack = kShortestDiagnostics - diagnosticsLength_; lack > 0) {
        for (TableItem* item : placed_) item->defPosition.x += lack / 2;
        diagnosticsLength_ = kShortestDiagnostics;
        width_ += kGroupGap;
    }
    diagnosticsPad_.setWidth(diagnosticsLength_ + kDiagnosticsRim);
    medicinePad_.defPosition.x = width_ - kGroupGap;
}

void TrayLayout::beginProphylactic() {
    imunitet_added_ = true;
    width_ += kGroupGap;
    medicinePad_.setWidth(medicineLength_ + kMedicineRim);
}

double TrayLayout::finish() {
    if (!medicine_added_) {  // nothing but diagnostics
        diagnosticsPad_.setWidth(diagnosticsLength_ + kDiagnosticsRim);
        medicinePad_.visible = false;
    }
    return width_;
}

}  // namespace game
