#pragma once

#include "game/core/Engine.h"

namespace game {

/// The background of the grown-ups' pages: a pale pattern, repeated over an area at the origin.
class Wallpaper : public Node {
public:
    static constexpr std::uint32_t kColor = 0xDCF6F1;

    Wallpaper();

    void fill(Vec2 size) { size_ = size; }

protected:
    Rect canvas() const override { return {0, 0, size_.x, size_.y}; }
    void paint(Painter& painter, const Brush& brush) const override;

private:
    TextureRef tile_;
    Vec2 size_;
};

}  // namespace game
