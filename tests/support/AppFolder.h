#pragma once

#include "TempFolder.h"

/// An application folder with the real assets and stage list, but no setup file yet.
class AppFolder : public TempFolder {
public:
    AppFolder() {
        const std::filesystem::path real = GETWELL_APP_DIR;
        std::filesystem::create_directory_symlink(real / "assets", *this / "assets");
        std::filesystem::copy(real / "stages.xml", *this / "stages.xml");
    }
};
