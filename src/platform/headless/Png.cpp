/*
 * Passes the pixels to libpng's simplified API as 8-bit RGBA.
 */
#include "platform/headless/Png.h"

#include <png.h>

namespace platform {

bool writePng(const Pixels& pixels, const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(pixels.width),
                    .height = static_cast<png_uint_32>(pixels.height),
                    .format = PNG_FORMAT_RGBA};
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.rgba.data(), 0, nullptr) != 0;
}

}  // namespace platform
