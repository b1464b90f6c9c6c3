/*
 * Works out which asset folders a group needs, drops atlases it can do without, and queues the
 * folders that are lacking. One atlas per folder stands for the whole of it. `setCharacter` only
 * stores the choice in the per-run state, so it has to come before the `load` of "child" that
 * should use it.
 */
#include "game/core/AssetsOrganizer.h"

#include "engine/assets/AssetManager.h"
#include "game/core/Constants.h"

namespace game {

namespace {

struct TextureFolder {
    std::string_view name;
    std::string_view atlas;  ///< whose presence tells that the folder is loaded
    std::string_view character = {};
};

constexpr TextureFolder kMenu{"menu", "children_backs"};
constexpr TextureFolder kCommon{"common", "tools"};
constexpr TextureFolder kChildren[] = {
    {"child1", "children_parts1", Constants::CHAR_GIRL},
    {"child2", "children_parts2", Constants::CHAR_BOY},
    {"child3", "children_parts3", Constants::CHAR_AFRO},
};

struct State {
    TextureFolder child = kChildren[0];
    bool soundsQueued = false;
};

std::string scaled(const std::string& folder) {
    return folder + "/" + std::to_string(Constants::scaleFactor) + "x";
}

/// Drops what the group does not need and returns the folders it still lacks.
std::vector<std::string> makeRoomFor(std::string_view group) {
    auto& state = perRun<State>();
    AssetManager& assets = runtime().assets();
    std::vector<std::string> folders;
    const auto need = [&](const TextureFolder& folder) {
        if (assets.hasAtlas(folder.atlas)) return;
        // With a `scaleFactor` of 1, the menu's folder becomes `assets/textures/1x/menu`.
        folders.push_back(scaled("assets/textures") + "/" + std::string(folder.name));
    };
    const auto drop = [&](const TextureFolder& folder) {
        if (assets.hasAtlas(folder.atlas)) assets.removeAtlas(folder.atlas);
    };

    if (group == "menu") {
        for (const TextureFolder& child : kChildren) drop(child);
        // This assignment replaces the whole list, so it has to come before `need`, which appends.
        // Sounds and fonts have no atlas to ask for, so a flag remembers that they were queued.
        if (!state.soundsQueued) folders = {"assets/audio", scaled("assets/fonts")};
        state.soundsQueued = true;
        need(kMenu);
    } else {
        drop(kMenu);
        // Nothing here drops `kCommon`, so a later stage usually lacks no more than the child's
        // own folder.
        need(kCommon);
        need(state.child);
    }
    return folders;
}

}  // namespace

void AssetsOrganizer::setCharacter(std::string_view id) {
    for (const TextureFolder& child : kChildren) {
        if (child.character == id) perRun<State>().child = child;
    }
}

void AssetsOrganizer::load(std::string_view group, Object& owner,
                           std::function<void()> onComplete) {
    // Another group name loads nothing, and `onComplete` is not called.
    if (group != "menu" && group != "child") return;
    const auto folders = makeRoomFor(group);
    if (folders.empty()) return onComplete();

    for (const std::string& folder : folders) runtime().assets().enqueue(folder);
    runtime().assets().loadQueue(owner, [onComplete = std::move(onComplete)](double progress) {
        // Reports of partial progress are ignored.
        if (progress >= 1) onComplete();
    });
}

}  // namespace game
