/*
 * Draws SVG markup through librsvg onto a cairo bitmap. A canvas can take several pictures, each
 * scaled into its target and clipped to it, while render() uses a canvas for one picture and
 * copies the pixels out.
 */
#include "art/Canvas.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "art/SourceError.h"

namespace bake {
namespace {

cairo_t* createCairo(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    // The context holds a reference of its own, so the surface now lives as long as the context
    // does.
    cairo_surface_destroy(surface);
    return cairo;
}

std::string documentOf(const Picture& picture) {
    const Box& box = picture.painted;
    std::ostringstream svg;
    // With no aspect ratio to keep, the view box is stretched to the viewport: a 10 by 20 box in a
    // 30 by 20 target grows threefold in width alone.
    svg << "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" << box.x
        << ' ' << box.y << ' ' << box.width << ' ' << box.height << "'>" << picture.markup
        << "</svg>";
    return svg.str();
}

}  // namespace

Canvas::Canvas(int width, int height) : cairo_(createCairo(width, height), cairo_destroy) {
    if (cairo_status(cairo()) != CAIRO_STATUS_SUCCESS) throw SourceError("too large to draw");
}

void Canvas::draw(const Picture& picture, const Box& target) {
    const std::string svg = documentOf(picture);
    const RsvgRectangle viewport{target.x, target.y, target.width, target.height};
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    cairo_save(cairo());
    cairo_rectangle(cairo(), target.x, target.y, target.width, target.height);
    cairo_clip(cairo());
    if (handle) rsvg_handle_render_document(handle, cairo(), &viewport, &error);
    cairo_restore(cairo());
    if (handle) g_object_unref(handle);
    if (error) throw SourceError(picture.place() + ": " + error->message);
}

Bitmap render(const Picture& picture, int width, int height) {
    Canvas canvas(width, height);
    canvas.draw(picture, {0, 0, static_cast<double>(width), static_cast<double>(height)});
    cairo_surface_flush(canvas.surface());
    const unsigned char* bgra = cairo_image_surface_get_data(canvas.surface());
    Bitmap bitmap(width, height);
    for (Bitmap::Texel& texel : bitmap.texels) {
        // Cairo keeps a pixel as one native 32-bit word with alpha on top, which a little-endian
        // machine stores as blue, green, red, alpha. Rows of this format have no padding, so one
        // pointer can run through the whole image.
        texel = {bgra[2], bgra[1], bgra[0], bgra[3]};
        bgra += texel.size();
    }
    return bitmap;
}

}  // namespace bake
