#pragma once

#include "game/stages/ears/CottonStick.h"

namespace game {

/// The cotton stick that wipes the wax out of the ears. It gets dirtier with every stroke until it
/// is full, and is used only once.
class CottonDrag2 : public CottonStick {
public:
    static constexpr std::string_view kType = ItemsType::COTTON2;

    CottonDrag2();

    void startDrag(Vec2 touchPoint) override;

    /// Takes up one stroke of wax, unless it is full. The stroke that fills it opens the bin.
    bool addDirt();
    /// Whether it still takes wax.
    bool ready() const { return strokes_ < kCapacity; }

private:
    static constexpr int kCapacity = 50;

    Ref<Image> dirty_;
    int strokes_ = 0;
};

}  // namespace game
