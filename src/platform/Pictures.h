#pragma once

#include <optional>
#include <string_view>

#include "platform/Renderer.h"

namespace platform {

/// A few bytes can claim any size, so larger pictures are turned away before they are unpacked.
inline constexpr int kLongestPictureSide = 4096;

/// The pixels of a PNG, JPEG, GIF or BMP file; nothing if it is none of these, damaged or too
/// large. It may be called on any thread.
std::optional<Pixels> decodePicture(std::string_view bytes);

}  // namespace platform

/// The entry of the module "pixbuf".
extern "C" bool getwellDecodePicture(std::string_view bytes, platform::Pixels& pixels);
