// The module "pixbuf": decodes downloaded pictures with GdkPixbuf.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "platform/Pictures.h"

namespace platform {

namespace {

// Past the end it gives 0, so the scans below need no bounds checks. The cast keeps a byte such as
// 0xFF from turning negative where `char` is signed.
unsigned byteAt(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

bool isWholePng(std::string_view bytes) {
    return bytes.rfind("IEND") != bytes.npos;
}

/// The end mark counts only behind the headers, where a thumbnail may have one of its own.
bool isWholeJpeg(std::string_view bytes) {
    constexpr unsigned kMarker = 0xFF, kStartOfScan = 0xDA;
    // Skips the two bytes of the start marker, so that the walk begins at the first header
    // segment.
    std::size_t at = 2;
    while (byteAt(bytes, at) == kMarker && byteAt(bytes, at + 1) != kStartOfScan) {
        const bool padding = byteAt(bytes, at + 1) == kMarker;
        // A segment's length counts its own two bytes but not the marker's. With FF E0 00 10 at 2,
        // the step is 2 + 16 and the next marker is looked for at 20. Each step is at least 1, and
        // past the end `byteAt` gives 0, so the loop ends on broken input too.
        at += padding ? 1 : 2 + (byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3));
    }
    // If a length led past the end of the data, the search finds nothing and the picture is
    // refused.
    return bytes.find("\xFF\xD9", at) != bytes.npos;
}

bool isWholeGif(std::string_view bytes) {
    return bytes.rfind(';') != bytes.npos;
}

/// It has no end mark, but gives its length.
bool isWholeBmp(std::string_view bytes) {
    // The length is little-endian at offset 2, so its highest byte, at 5, is taken first: 36 10 00
    // 00 gives 0x1036, or 4150 bytes.
    std::size_t length = 0;
    for (const int at : {5, 4, 3, 2}) length = length << 8 | byteAt(bytes, at);
    return bytes.size() >= length;
}

struct Format {
    const char* name;
    std::string_view magic;
    bool (*isWhole)(std::string_view);  ///< the decoders would make do with half a file
};

/// Named one by one, so that a server cannot reach whatever other decoders are installed.
constexpr Format kFormats[] = {
    {.name = "png", .magic = "\x89PNG", .isWhole = isWholePng},
    {.name = "jpeg", .magic = "\xFF\xD8\xFF", .isWhole = isWholeJpeg},
    {.name = "gif", .magic = "GIF8", .isWhole = isWholeGif},
    {.name = "bmp", .magic = "BM", .isWhole = isWholeBmp},
};

// Called by the loader during `gdk_pixbuf_loader_write`, once the size is known. Asking for a size
// of zero keeps the full picture from being built, and the flag makes `decodeAs` refuse it
// whatever the loader then does.
void refuseIfHuge(GdkPixbufLoader* loader, int width, int height, bool* huge) {
    *huge = std::max(width, height) > kLongestPictureSide;
    if (*huge) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// Rows are found by their stride, since they may be padded at the end. Adding 127 rounds to the
// nearest value: colour 200 at alpha 128 gives 25727 / 255, so 100. Without an alpha channel alpha
// is 255, which leaves the colours as they are.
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
    // Closing comes first in the test because a loader must be closed before it is released, even
    // after a failed write.
    if (!gdk_pixbuf_loader_close(loader, nullptr) || !written || huge) return false;

    const GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader);
    // The picture belongs to the loader, which goes at the end of this function, so its pixels are
    // copied out. On failure `pixels` stays untouched.
    if (picture) pixels = premultiplied(picture);
    return picture != nullptr;
}

}  // namespace

}  // namespace platform

bool getwellDecodePicture(std::string_view bytes, platform::Pixels& pixels) {
    for (const platform::Format& format : platform::kFormats) {
        // The first bytes alone choose the format, and its verdict is final: no other decoder is
        // tried after a failure.
        if (!bytes.starts_with(format.magic)) continue;
        return format.isWhole(bytes) && decodeAs(format, bytes, pixels);
    }
    return false;
}
