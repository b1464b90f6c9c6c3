#pragma once

#include <string>

namespace platform::folders {

/// Removes all in the folder open under `held`, and then its name `path`, but only while that still
/// stands for it: a folder put in its place meanwhile stays, and so does the held one, emptied,
/// under whatever name it has now. Everything is reached through the folder's descriptor, so that
/// no renaming or link can lead elsewhere, and what cannot be removed is said in the trace log.
void removeHeld(const std::string& path, int held);

}  // namespace platform::folders
