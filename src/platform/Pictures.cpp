/*
 * Decodes pictures through a module that is loaded at the first call.
 */
#include "platform/Pictures.h"

#include "platform/Module.h"

namespace platform {

std::optional<Pixels> decodePicture(std::string_view bytes) {
    // A failed load is remembered too, and not tried again.
    static const auto decode =
        moduleEntry<decltype(getwellDecodePicture)>("pixbuf", "getwellDecodePicture");
    Pixels pixels;
    if (!decode || !decode(bytes, pixels)) return std::nullopt;
    return pixels;
}

}  // namespace platform
