#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/parents/Bitmap.h"

/// The folder "dwn/", which holds all that the game keeps between runs.
namespace game::storage {

inline constexpr std::string_view kDescription = "webcontent.xml";
inline constexpr std::string_view kBanner = "minibaner.png";

std::string pathOf(std::string_view name);

/// The path for an image that a server has named. Empty if the name would lead out of the folder
/// or to one of the two files above.
std::string pathOfImage(const std::string& name);

/// Whether the folder has room for an image of that many bytes in place of the file at `path`
/// (from `pathOf`). The description and the banner always have room, kept for them. It may be
/// called on any thread, but it locks nothing: the answer holds only while no other image is
/// stored, so the caller stores one file at a time, under a lock of its own.
bool hasRoomFor(const std::string& path, std::size_t bytes);

/// Removes every file of the folder (`pathOf("")`) but the description, the banner and the files of
/// these names. Returns how many it removed. It may be called on any thread, but only while nothing
/// downloads into the folder: it also removes the drafts of files that are still being written, as
/// it should those that an ended run left behind.
std::size_t keepOnly(const std::string& folder, const std::vector<std::string>& names);

/// Null if the file cannot be read or decoded. It may be called on any thread.
Bitmap readPicture(const std::string& path);

}  // namespace game::storage
