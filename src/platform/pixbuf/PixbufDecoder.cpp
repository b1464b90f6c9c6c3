// The module "pixbuf": decodes downloaded pictures with GdkPixbuf.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "platform/Pictures.h"

namespace platform {

namespace {

struct Format {
    const char* name;
    std::string_view magic;
    std::string_view endMark;  ///< the decoders would make do with half a file
};

/// Named one by one, so that a server cannot reach whatever other decoders are installed.
constexpr Format kFormats[] = {
    {.name = "png", .magic = "\x89PNG", .endMark = "IEND"},
    {.name = "jpeg", .magic = "\xFF\xD8\xFF", .endMark = "\xFF\xD9"},
    {.name = "gif", .magic = "GIF8", .endMark = ";"},
    {.name = "bmp", .magic = "BM", .endMark = ""},
};

void refuseIfHuge(GdkPixbufLoader* loader, int width, int height, bool* huge) {
    *huge = std::max(width, height) > kLongestPictureSide;
    if (*huge) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Pixels premultiplied(const GdkPixbuf* picture) {
    Pixels pixels{gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture)};
    pixels.rgba.resize(4u * pixels.width * pixels.height);
    const int channels = gdk_pixbuf_get_n_channels(picture);
    std::uint8_t* to = pixels.rgba.data();
    for (int y = 0; y < pixels.height; ++y) {
        const auto* from = gdk_pixbuf_read_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture);
        for (int x = 0; x < pixels.width; ++x, from += channels) {
            const int alpha = channels == 4 ? from[3] : 255;
            for (int color = 0; color < 3; ++color) *to++ = (from[color] * alpha + 127) / 255;
            *to++ = alpha;
        }
    }
    return pixels;
}

bool decodeAs(const Format& format, std::string_view bytes, Pixels& pixels) {
    g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new_with_type(format.name, nullptr);
    if (!loader) return false;
    bool huge = false;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(refuseIfHuge), &huge);

    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool written = gdk_pixbuf_loader_write(loader, data, bytes.size(), nullptr);
    if (!gdk_pixbuf_loader_close(loader, nullptr) || !written || huge) return false;

    const GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader);
    if (picture) pixels = premultiplied(picture);
    return picture != nullptr;
}

}  // namespace

}  // namespace platform

bool getwellDecodePicture(std::string_view bytes, platform::Pixels& pixels) {
    for (const platform::Format& format : platform::kFormats) {
        if (!bytes.starts_with(format.magic)) continue;
        return bytes.rfind(format.endMark) != bytes.npos && decodeAs(format, bytes, pixels);
    }
    return false;
}
