/*
 * Turns pictures and plain rectangles into a list of vertices and batches. `begin` empties the
 * list for a frame, and both kinds of shape then go through `quad`, which skips what is off the
 * screen, chooses the blending and appends four corners. Drawing order is kept, so a quad can only
 * join the latest batch.
 */
#include "engine/display/Painter.h"

#include <algorithm>

namespace engine {

namespace {

/// Drawing without blending is quicker but needs a call of its own, which only pays for a quad
/// that takes up this share of the screen.
constexpr double kWorthOwnCall = 0.25;

std::uint8_t toByte(double share) {
    // Adding a half rounds to the nearest byte: 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5);
}

/// The share of the screen that lies inside `box`.
double coverage(const Rect& box, const Rect& screen) {
    const double across = std::min(box.right(), screen.right()) - std::max(box.x, screen.x);
    const double down = std::min(box.bottom(), screen.bottom()) - std::max(box.y, screen.y);
    if (across <= 0 || down <= 0) return 0;
    return across * down / (screen.width * screen.height);
}

}  // namespace

void Brush::tint(std::uint32_t color) {
    red *= (color >> 16 & 0xFF) / 255.0;
    green *= (color >> 8 & 0xFF) / 255.0;
    blue *= (color & 0xFF) / 255.0;
}

void Painter::begin(Vec2 screenSize) {
    screen_ = {0, 0, screenSize.x, screenSize.y};
    list_.vertices.clear();
    list_.batches.clear();
}

void Painter::picture(const Texture& texture, const Brush& brush) {
    if (!texture.page || texture.page->id() == 0) return;
    quad(texture.page->id(), texture.painted, texture.uv, texture.opaque, brush);
}

void Painter::rectangle(const Rect& rect, const Brush& brush) {
    quad(0, rect, {}, true, brush);
}

void Painter::quad(platform::TextureId texture, const Rect& rect, const Rect& uv, bool opaque,
                   const Brush& brush) {
    // This measures the box around the quad, so a turned one may count for more than it covers.
    const double covered = coverage(brush.toScreen.apply(rect), screen_);
    if (covered == 0) return;

    platform::Batch batch{.texture = texture, .blend = brush.blend};
    if (brush.mask) {
        batch.mask = *brush.mask;
    } else if (opaque && brush.alpha >= 1 && brush.blend == platform::kBlendNormal) {
        if (covered >= kWorthOwnCall) batch.blend = platform::kBlendOpaque;
        // Only an upright quad truly fills its box; a turned one could leave corners where earlier
        // pictures still show.
        const bool upright = brush.toScreen.b == 0 && brush.toScreen.c == 0;
        if (covered == 1 && upright) begin(screen_.size());  // it hides all that came before
    }

    // Looked up after the possible restart above, which empties the batches and would leave an
    // earlier pointer dangling.
    const platform::Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    if (!last || last->texture != texture || last->blend != batch.blend ||
        last->mask != batch.mask) {
        batch.firstQuad = static_cast<int>(list_.vertices.size() / 4);
        list_.batches.push_back(batch);
    }
    ++list_.batches.back().quadCount;

    // Colours are stored already multiplied by alpha: red 1 at alpha 0.5 gives the bytes 128 and
    // 128.
    const double alpha = std::min(brush.alpha, 1.0);
    const std::array color{toByte(brush.red * alpha), toByte(brush.green * alpha),
                           toByte(brush.blue * alpha), toByte(alpha)};
    // Exactly four corners go in for each quad, which `firstQuad` relies on when it divides by 4.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 at = brush.toScreen.apply(
            Vec2{rect.x + corner.x * rect.width, rect.y + corner.y * rect.height});
        list_.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                                  static_cast<float>(uv.x + corner.x * uv.width),
                                  static_cast<float>(uv.y + corner.y * uv.height), color});
    }
}

}  // namespace engine
