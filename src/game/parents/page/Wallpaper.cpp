#include "game/parents/page/Wallpaper.h"

#include "engine/assets/AssetManager.h"

namespace game {

Wallpaper::Wallpaper() : tile_(runtime().assets().getTexture("comps_Background")) {}

void Wallpaper::paint(Painter& painter, const Brush& brush) const {
    // The colour is no part of the tile, so that no seams show between the tiles.
    Brush ground = brush;
    ground.tint(kColor);
    painter.rectangle(canvas(), ground);
    if (!tile_) return;

    Brush stamp = brush;
    for (double top = 0; top < size_.y; top += tile_->size.y) {
        for (double left = 0; left < size_.x; left += tile_->size.x) {
            stamp.toScreen = brush.toScreen * Matrix{.tx = left, .ty = top};
            painter.picture(*tile_, stamp);
        }
    }
}

}  // namespace game
