#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/formats/Pack.h"
#include "platform/Platform.h"

namespace engine {

/// The pictures of one baked file, as textures.
struct Atlas {
    std::vector<std::shared_ptr<TexturePage>> pages;
    std::map<std::string, TextureRef, std::less<>> textures;

    /// Null if there is none of that name.
    TextureRef find(std::string_view name) const;
};

/// Hands a pack's pages to the renderer one at a time, in the levels that the screen has use for.
class AtlasBuilder {
public:
    AtlasBuilder(platform::Platform platform, Pack pack);

    const Pack& pack() const { return pack_; }
    bool pagesLeft() const { return atlas_.pages.size() < pack_.pages.size(); }
    /// The texels of the next page's first level, as a measure of the work.
    int nextPageTexels() const;
    void addPage();
    /// Adds the pages that are left and gives the atlas up.
    Atlas finish();

private:
    platform::Renderer& renderer_;
    Pack pack_;
    int firstLevel_;
    Atlas atlas_;
};

}  // namespace engine
