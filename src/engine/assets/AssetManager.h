#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

namespace engine {

struct Atlas;
class AtlasBuilder;
struct Font;

/// Loads folders of atlases, sounds and fonts, each named after its file, and looks them up by
/// name. Whatever is asked for and not there is reported to the shell as missing.
class AssetManager {
public:
    explicit AssetManager(platform::Platform platform);
    ~AssetManager();

    /// Queues every file of a folder of the application folder. What is loaded already is skipped.
    void enqueue(const std::string& folder);
    /// Loads the queue over the next frames. `onProgress` gets 1 exactly once, at the end, also
    /// when files were missing or damaged. A second load may be asked for while one runs.
    void loadQueue(Object& owner, std::function<void(double)> onProgress);
    /// Loads a folder before returning, for the few pictures that the very first frame shows.
    void loadNow(const std::string& folder);
    /// Does one frame's share of the loading. The runtime calls it.
    void advance();

    bool hasAtlas(std::string_view name) const;
    /// Forgets the atlas's textures and releases its pages.
    void removeAtlas(std::string_view name);

    /// Null if there is none of that name.
    TextureRef getTexture(std::string_view name) const;
    /// Every texture whose name begins with `prefix`, in name order.
    std::vector<TextureRef> getTextures(std::string_view prefix) const;
    std::optional<platform::Sound> getSound(std::string_view name) const;
    std::shared_ptr<const Font> getFont(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    enum class Kind { Atlas, Font, Sound };

    /// A file that waits, or whose pages are on their way to the renderer.
    struct Job {
        Kind kind;
        std::string name, path;
        std::shared_ptr<AtlasBuilder> builder;
    };

    struct Listener {
        Ref<Object> owner;
        std::function<void(double)> onProgress;
    };

    std::vector<Job> jobsFor(const std::string& folder) const;
    bool isLoaded(const Job& job) const;
    static int nextStepCost(const Job& job);
    /// Does the job's next piece of work, and tells whether that was its last.
    bool step(Job& job);
    void loadSound(const Job& job);
    void open(Job& job);
    void finish(Job& job);
    void reportProgress();
    void complain(const std::string& path, const std::string& reason) const;

    platform::Platform platform_;
    ByName<std::unique_ptr<Atlas>> atlases_;
    ByName<std::shared_ptr<const Font>> fonts_;
    ByName<platform::Sound> sounds_;
    std::deque<Job> queue_;
    std::vector<Listener> listeners_;
    int jobsDone_ = 0;
};

}  // namespace engine
