/*
 * Draws a contact sheet of a sheet's pictures and animations. Every picture becomes a tile, and
 * every animation a strip of tiles whose poses are flattened into lists of placed pictures. The
 * tiles are laid out first, because the page size depends on them, and are then drawn through
 * their stored functions. Tiles and parts refer to pictures inside the sheet, so the sheet must
 * outlive them and its pictures must not move.
 */
#include "art/Preview.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/Canvas.h"
#include "art/SourceError.h"

namespace bake {
namespace {

using Data = engine::ArmatureData;

constexpr double kRowWidth = 1600;
constexpr double kGap = 12;
constexpr double kLabelHeight = 18;
constexpr double kLetterWidth = 6.8;
constexpr int kPosesInStrip = 8;

/// One drawing on the preview, with a label above it.
struct Tile {
    std::string label;
    Box area;  ///< What is shown, in the drawing's own coordinates.
    std::function<void(Canvas&)> draw;
    bool startsRow = false;
    double x = 0, y = 0;
};

void markOrigin(cairo_t* cairo, double zoom) {
    // Dividing by the zoom keeps each arm four pixels long on the page, as the context is already
    // scaled.
    const double arm = 4 / zoom;
    cairo_set_source_rgba(cairo, 1, 0, 0.4, 0.7);
    cairo_move_to(cairo, -arm, 0);
    cairo_line_to(cairo, arm, 0);
    cairo_move_to(cairo, 0, -arm);
    cairo_line_to(cairo, 0, arm);
    cairo_stroke(cairo);
}

Tile tileOf(const Picture& picture) {
    const Box& box = picture.canvas;
    const auto size = Value(box.width).text() + "x" + Value(box.height).text();
    // The tile shows the painted box, and the outline marks the canvas within it, so the bleed is
    // visible. The references captured here lead to the sheet's picture, not to locals.
    return {picture.name + " " + size, picture.painted, [&](Canvas& canvas) {
                canvas.draw(picture, picture.painted);
                cairo_set_source_rgba(canvas.cairo(), 0.1, 0.2, 0.5, 0.6);
                cairo_rectangle(canvas.cairo(), box.x, box.y, box.width, box.height);
                cairo_stroke(canvas.cairo());
            }};
}

/// A picture of an armature in one pose.
struct Part {
    const Picture* picture;
    cairo_matrix_t matrix;
    double alpha;
};

// Walks the bone tree from `bone` and appends its pictures in painting order: children behind, the
// bone's own picture, then the other children. `part` is passed by value, so each child extends
// its parent's matrix and alpha without affecting its siblings. An alpha of 0.5 on both parent and
// child gives 0.25.
void collectParts(const Sheet& sheet, const Data& armature, const std::vector<Data::Pose>& poses,
                  int bone, Part part, std::vector<Part>& parts) {
    const auto collectChildren = [&](bool behind) {
        for (int child = 0; child < std::ssize(poses); ++child) {
            if (armature.bones[child].parent != bone || armature.bones[child].behind != behind) {
                continue;
            }
            const Data::Pose& pose = poses[child];
            Part inner = part;
            cairo_matrix_translate(&inner.matrix, pose[Data::X], pose[Data::Y]);
            cairo_matrix_rotate(&inner.matrix, pose[Data::Rotation]);
            cairo_matrix_scale(&inner.matrix, pose[Data::ScaleX], pose[Data::ScaleY]);
            inner.alpha *= pose[Data::Alpha];
            // A zero scale makes a matrix that Cairo cannot invert, which would put the context
            // into an error state. The bone is skipped with all its descendants, which would have
            // no area either.
            if (pose[Data::ScaleX] * pose[Data::ScaleY] == 0) continue;
            collectParts(sheet, armature, poses, child, inner, parts);
        }
    };
    collectChildren(true);
    if (bone != Data::kNone && poses[bone][Data::Skin] != Data::kNone) {
        const auto& skin = armature.skins[static_cast<size_t>(poses[bone][Data::Skin])];
        // The skin's picture must be in the sheet, since the result is used without a test.
        const auto picture = std::ranges::find(sheet.pictures, skin.picture, &Picture::name);
        parts.push_back({&*picture, part.matrix, part.alpha});
        // Brings the pivot, measured from the canvas corner, to the bone's origin. With canvas.x
        // -10 and pivotX 30 the shift is -20, so the picture's point at x 20 lands on 0.
        cairo_matrix_translate(&parts.back().matrix, -skin.pivotX - picture->canvas.x,
                               -skin.pivotY - picture->canvas.y);
    }
    collectChildren(false);
}

void include(Box& area, const Part& part) {
    const Box& box = part.picture->painted;
    // Turning can make any corner the outermost, so all four are tested: the remainder picks left
    // or right, the quotient top or bottom.
    for (int corner = 0; corner < 4; ++corner) {
        double x = box.x + box.width * (corner % 2);
        double y = box.y + box.height * (corner / 2);
        cairo_matrix_transform_point(&part.matrix, &x, &y);
        const double left = std::min(area.x, x), top = std::min(area.y, y);
        // The right and bottom edges are worked out from the old area before it is replaced: an
        // area from 0 to 10 that meets x -5 becomes left -5, width 15.
        area = {left, top, std::max(area.x + area.width, x) - left,
                std::max(area.y + area.height, y) - top};
    }
}

void drawParts(Canvas& canvas, const std::vector<Part>& parts) {
    for (const Part& part : parts) {
        // The group makes a picture fade as a whole, so its overlapping shapes do not show through
        // each other. It also saves and restores the state, which keeps this part's matrix from
        // the next one.
        cairo_push_group(canvas.cairo());
        cairo_transform(canvas.cairo(), &part.matrix);
        canvas.draw(*part.picture, part.picture->painted);
        cairo_pop_group_to_source(canvas.cairo());
        cairo_paint_with_alpha(canvas.cairo(), part.alpha);
    }
}

std::vector<Tile> stripOf(const Sheet& sheet, const Data& armature,
                          const Data::Animation& animation) {
    std::vector<Tile> strip;
    // Starts as a point at the origin, so the origin always lies within the strip's area.
    Box area;
    for (int i = 0; i < kPosesInStrip; ++i) {
        // Samples at 0, 0.125 and so on up to 0.875; 1 itself is not drawn.
        const float at = static_cast<float>(i) / kPosesInStrip;
        std::vector<Data::Pose> poses;
        armature.sample(&animation, at, poses);
        std::vector<Part> parts;
        collectParts(sheet, armature, poses, Data::kNone, {nullptr, {1, 0, 0, 1, 0, 0}, 1}, parts);
        for (const Part& part : parts) include(area, part);
        strip.push_back({.label = i == 0 ? armature.name + " " + animation.name : Value(at).text(),
                         .draw = [parts](Canvas& canvas) { drawParts(canvas, parts); },
                         .startsRow = i == 0});
    }
    // All poses get the area that holds every one of them, known only now, so the figure does not
    // jump between frames.
    for (Tile& tile : strip) tile.area = area;
    return strip;
}

/// Places the tiles in rows and returns the room that they take.
Box layOut(std::vector<Tile>& tiles, double zoom) {
    Box page{0, 0, kGap, kGap};
    double x = kGap, y = kGap;
    for (Tile& tile : tiles) {
        // A long label can widen a tile: ten letters reserve 68 pixels even above a narrower
        // drawing.
        const double width = std::ceil(std::max(
            tile.area.width * zoom, kLetterWidth * static_cast<double>(tile.label.size())));
        if (tile.startsRow || x + width > kRowWidth) {
            x = kGap;
            // The page's height already includes a gap below the lowest tile so far, so the new
            // row starts there.
            y = page.height;
        }
        tile.x = x;
        tile.y = y + kLabelHeight;
        x += width + kGap;
        page.width = std::max(page.width, x);
        // A first tile of 100 by 50 at zoom 1 with a short label stands at 12, 30 and makes the
        // page 124 by 92.
        page.height = std::max(page.height, std::ceil(tile.y + tile.area.height * zoom + kGap));
    }
    return page;
}

void drawTile(Canvas& canvas, const Tile& tile, double zoom) {
    cairo_t* cairo = canvas.cairo();
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 0.1, 0.1, 0.2);
    cairo_set_font_size(cairo, 11);
    cairo_move_to(cairo, tile.x, tile.y - 5);
    cairo_show_text(cairo, tile.label.c_str());
    cairo_translate(cairo, tile.x, tile.y);
    cairo_scale(cairo, zoom, zoom);
    // Together with the two calls above, this puts the area's top left corner at the tile's place,
    // whatever the drawing's own coordinates.
    cairo_translate(cairo, -tile.area.x, -tile.area.y);
    cairo_set_line_width(cairo, 1 / zoom);
    cairo_set_source_rgb(cairo, 0.74, 0.8, 0.85);
    cairo_rectangle(cairo, tile.area.x, tile.area.y, tile.area.width, tile.area.height);
    // Keeps the rectangle as the current path, which the clip then uses to hold the drawing inside
    // its tile until the state is restored.
    cairo_fill_preserve(cairo);
    cairo_clip(cairo);
    tile.draw(canvas);
    markOrigin(cairo, zoom);
    cairo_restore(cairo);
}

}  // namespace

void writePreview(const Sheet& sheet, double zoom, const std::filesystem::path& png) {
    std::vector<Tile> tiles;
    for (const Picture& picture : sheet.pictures) tiles.push_back(tileOf(picture));
    for (const Data& armature : sheet.armatures) {
        for (const auto& animation : armature.animations) {
            std::ranges::move(stripOf(sheet, armature, animation), std::back_inserter(tiles));
        }
    }
    const Box page = layOut(tiles, zoom);
    Canvas canvas(static_cast<int>(page.width), static_cast<int>(page.height));
    cairo_set_source_rgb(canvas.cairo(), 0.93, 0.94, 0.95);
    cairo_paint(canvas.cairo());
    for (const Tile& tile : tiles) drawTile(canvas, tile, zoom);
    if (cairo_surface_write_to_png(canvas.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw SourceError("cannot write " + png.string());
    }
}

}  // namespace bake
