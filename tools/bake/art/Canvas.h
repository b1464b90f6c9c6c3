#pragma once

#include <cairo.h>

#include <memory>

#include "art/Bitmap.h"
#include "art/Picture.h"

namespace bake {

/// A transparent bitmap to draw pictures on.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* cairo() const { return cairo_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cairo()); }

    /// Draws `picture` so that its painted area fills `target`.
    void draw(const Picture& picture, const Box& target);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

/// The painted area of `picture` at the given size.
Bitmap render(const Picture& picture, int width, int height);

}  // namespace bake
