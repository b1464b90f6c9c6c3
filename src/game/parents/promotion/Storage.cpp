/*
 * Names, limits and clears the files of the storage folder. The description and the banner are set
 * apart throughout: an image cannot take their names, the limit reserves space for them, and
 * `keepOnly` passes them over. No running total is kept; `hasRoomFor` lists the folder anew at
 * each call.
 */
#include "game/parents/promotion/Storage.h"

#include <algorithm>
#include <filesystem>

#include "game/parents/promotion/WebContent.h"
#include "platform/Address.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Pictures.h"

namespace game::storage {

namespace {

/// All that the game keeps between runs stays under this.
constexpr std::uintmax_t kFolderLimit = 64 << 20;

/// What the images may take together, beside the largest description and banner.
std::uintmax_t imagesLimit() {
    // With 1 MiB set aside for the description, 63 MiB less a request's default `maxBytes` remain.
    return kFolderLimit - WebContent::kMaxBytes - platform::HttpRequest{}.maxBytes;
}

bool isKept(std::string_view name) {
    return name == kDescription || name == kBanner;
}

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::vector<std::string> filesIn(const std::string& folder) {
    // A folder that cannot be listed counts as empty, so `keepOnly` then removes nothing.
    return platform::listFiles(folder).value_or(std::vector<std::string>{});
}

}  // namespace

std::string pathOf(std::string_view name) {
    return runtime().shell().storageDir() + "/dwn/" + std::string(name);
}

std::string pathOfImage(const std::string& name) {
    constexpr std::string_view kTaken[] = {"", ".", "..", kDescription, kBanner};
    // In small letters, because some file systems do not tell them from capitals.
    const bool taken = std::ranges::count(kTaken, platform::lowerCase(name)) > 0;
    // "WebContent.XML" is refused because its small letters match the description, and "a/b.png"
    // because of its slash.
    if (taken || name.find_first_of("/\\") != name.npos || platform::hasControls(name)) return {};
    return pathOf(name);
}

bool hasRoomFor(const std::string& path, std::size_t bytes) {
    const std::string name = nameOf(path);
    if (isKept(name)) return true;
    std::uintmax_t taken = bytes;
    for (const std::string& file : filesIn(std::filesystem::path(path).parent_path())) {
        const std::string other = nameOf(file);
        // The file about to be replaced is not counted: a 3 MiB image over a stored 2 MiB one adds
        // 3, not 5.
        if (other != name && !isKept(other)) taken += platform::fileSize(file).value_or(0);
    }
    return taken <= imagesLimit();
}

std::size_t keepOnly(const std::string& folder, const std::vector<std::string>& names) {
    std::size_t removed = 0;
    for (const std::string& file : filesIn(folder)) {
        const std::string name = nameOf(file);
        if (isKept(name) || std::ranges::count(names, name) > 0) continue;
        removed += platform::removeFile(file);
    }
    return removed;
}

Bitmap readPicture(const std::string& path) {
    auto pixels = platform::decodePicture(platform::readFile(path).value_or(""));
    return pixels ? std::make_shared<platform::Pixels>(std::move(*pixels)) : nullptr;
}

}  // namespace game::storage
