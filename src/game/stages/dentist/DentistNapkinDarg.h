#pragma once

#include "game/table/DragItem.h"

namespace game {

/// The dentist's paper bib, which shows only while it is held. No stage hands it out.
class DentistNapkinDarg : public DragItem {
public:
    static constexpr std::string_view kType = ItemsType::DENTIST_NAPKIN;

    DentistNapkinDarg();

    void startDrag(Vec2 touchPoint) override;
    void stopDrag() override;
};

}  // namespace game
