#include "game/parents/promotion/Storage.h"

#include <algorithm>

#include "platform/Address.h"
#include "platform/Files.h"
#include "platform/Pictures.h"

namespace game::storage {

std::string pathOf(std::string_view name) {
    return runtime().shell().storageDir() + "/dwn/" + std::string(name);
}

std::string pathOfImage(const std::string& name) {
    constexpr std::string_view kTaken[] = {"", ".", "..", kDescription, kBanner};
    // In small letters, because some file systems do not tell them from capitals.
    const bool taken = std::ranges::count(kTaken, platform::lowerCase(name)) > 0;
    if (taken || name.find_first_of("/\\") != name.npos || platform::hasControls(name)) return {};
    return pathOf(name);
}

Bitmap readPicture(const std::string& path) {
    auto pixels = platform::decodePicture(platform::readFile(path).value_or(""));
    return pixels ? std::make_shared<platform::Pixels>(std::move(*pixels)) : nullptr;
}

}  // namespace game::storage
