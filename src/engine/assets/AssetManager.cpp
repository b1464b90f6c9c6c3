/*
 * Turns the files of a folder into jobs and works each one off in small steps, either at once or
 * spread over frames. An atlas or font job first decodes its file into a builder, then hands one
 * page per step to the renderer, and is stored under its name after the last page; a sound takes a
 * single step. Queued jobs move only while a listener is registered, so enqueue alone starts
 * nothing. Lookups read the finished maps, so a half-loaded atlas is not found yet.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/assets/Font.h"
#include "engine/formats/Resources.h"
#include "platform/Files.h"
#include "platform/Shell.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A frame's share is counted in texels and not in time, so that a load takes the same frames in
// every run. A page that is larger than the share has a frame to itself.
constexpr int kFrameShare = 2048 * 2048;
// Opening a file or loading a sound counts as 8192 texels, so at most 512 such steps fit into one
// frame.
constexpr int kFileCost = kFrameShare / 512;

}  // namespace

AssetManager::AssetManager(platform::Platform platform) : platform_(platform) {}

// Defaulted here because the header only declares Atlas, and unique_ptr needs the whole type to
// delete it.
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const std::string& folder) {
    for (Job& job : jobsFor(folder)) {
        // Compares paths, so queueing a folder twice adds nothing while its jobs still wait.
        if (std::ranges::count(queue_, job.path, &Job::path) == 0) queue_.push_back(std::move(job));
    }
}

void AssetManager::loadQueue(Object& owner, std::function<void(double)> onProgress) {
    listeners_.push_back({owner, std::move(onProgress)});
}

void AssetManager::loadNow(const std::string& folder) {
    for (Job& job : jobsFor(folder)) {
        while (!step(job)) continue;
    }
}

void AssetManager::advance() {
    if (listeners_.empty()) return;
    for (int spent = 0; !queue_.empty();) {
        const int cost = nextStepCost(queue_.front());
        // The first step of a frame runs whatever it costs, or an oversized page would block the
        // queue for good. After a page of 2048 by 2048 texels, even opening a file waits for the
        // next frame.
        if (spent > 0 && spent + cost > kFrameShare) break;
        spent += cost;
        if (step(queue_.front())) {
            queue_.pop_front();
            ++jobsDone_;
        }
    }
    reportProgress();
}

bool AssetManager::hasAtlas(std::string_view name) const {
    return atlases_.contains(name);
}

void AssetManager::removeAtlas(std::string_view name) {
    // Waiting jobs go too, or the queue would bring the atlas back.
    std::erase_if(queue_,
                  [name](const Job& job) { return job.kind == Kind::Atlas && job.name == name; });
    const auto found = atlases_.find(name);
    if (found == atlases_.end()) return;
    // Images may still share these pages, so erasing the atlas alone might not free the renderer's
    // memory.
    for (const auto& page : found->second->pages) page->release();
    atlases_.erase(found);
}

TextureRef AssetManager::getTexture(std::string_view name) const {
    // When two atlases hold the same name, the atlas that sorts first wins.
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto texture = atlas->find(name)) return texture;
    }
    platform_.shell.reportMissing(name);
    return nullptr;
}

std::vector<TextureRef> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<TextureRef> found;
    for (const auto& [atlasName, atlas] : atlases_) {
        for (auto entry = atlas->textures.lower_bound(prefix);
             entry != atlas->textures.end() && entry->first.starts_with(prefix); ++entry) {
            found.push_back(entry->second);
        }
    }
    if (found.empty()) platform_.shell.reportMissing(prefix);
    std::ranges::stable_sort(found, {}, &Texture::name);
    return found;
}

std::optional<platform::Sound> AssetManager::getSound(std::string_view name) const {
    if (const auto found = sounds_.find(name); found != sounds_.end()) return found->second;
    platform_.shell.reportMissing(name);
    return std::nullopt;
}

std::shared_ptr<const Font> AssetManager::getFont(std::string_view name) const {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    platform_.shell.reportMissing(name);
    return nullptr;
}

std::vector<AssetManager::Job> AssetManager::jobsFor(const std::string& folder) const {
    const fs::path appDir = platform_.shell.appDir();
    const auto listed = platform::listFiles(appDir / folder);
    if (!listed) {
        complain(appDir / folder, "the folder is missing");
        return {};
    }
    // The set merges files that are both listed and baked. Its path order also decides between
    // namesakes: theme.ogg comes before theme.wav, which step then skips as loaded.
    std::set<fs::path> files(listed->begin(), listed->end());
    for (const Resource& baked : bakedFiles()) {
        const fs::path file = fs::path("assets") / baked.name;
        if (file.parent_path() == folder) files.insert(appDir / file);
    }

    static const ByName<Kind> kKinds = {{".atlas", Kind::Atlas},
                                        {".font", Kind::Font},
                                        {".flac", Kind::Sound},
                                        {".ogg", Kind::Sound},
                                        {".wav", Kind::Sound}};
    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        const auto kind = kKinds.find(file.extension().string());
        if (kind != kKinds.end()) jobs.push_back({kind->second, file.stem(), file});
    }
    return jobs;
}

bool AssetManager::isLoaded(const Job& job) const {
    if (job.kind == Kind::Sound) return sounds_.contains(job.name);
    return job.kind == Kind::Font ? fonts_.contains(job.name) : hasAtlas(job.name);
}

int AssetManager::nextStepCost(const Job& job) {
    return job.builder ? job.builder->nextPageTexels() : kFileCost;
}

bool AssetManager::step(Job& job) {
    // The file may have been loaded by loadNow while this job waited.
    if (isLoaded(job)) return true;
    if (job.kind == Kind::Sound) {
        loadSound(job);
    } else if (job.builder) {
        job.builder->addPage();
    } else {
        open(job);
    }
    // No builder at this point means a sound or a file that failed to open. Both count as done, so
    // a failure is not retried in this load. An atlas of three pages takes four steps: one to open
    // it and one for each page.
    if (!job.builder) return true;
    if (job.builder->pagesLeft()) return false;
    finish(job);
    return true;
}

void AssetManager::loadSound(const Job& job) {
    const auto sound = platform_.audio.load(job.name, job.path);
    if (!sound) return complain(job.path, "it is not a whole sound");
    sounds_[job.name] = *sound;
}

void AssetManager::open(Job& job) {
    const auto bytes = platform::readFile(job.path);
    if (!bytes) return complain(job.path, "it is missing or cannot be read");
    try {
        job.builder = std::make_shared<AtlasBuilder>(platform_, decodePack(*bytes));
    } catch (const FormatError& error) {
        complain(job.path, error.what());
    }
}

void AssetManager::finish(Job& job) {
    // Stays valid through the builder's finish, which moves the atlas out but leaves the pack.
    const auto& fonts = job.builder->pack().fonts;
    if (job.kind == Kind::Atlas) {
        atlases_[job.name] = std::make_unique<Atlas>(job.builder->finish());
    } else if (!fonts.empty()) {
        fonts_[job.name] = std::make_shared<Font>(Font{fonts.front(), job.builder->finish()});
    }
}

void AssetManager::reportProgress() {
    // A listener may begin the next load, so this one is wound up first.
    const bool ended = queue_.empty();
    // Three jobs done and one waiting give 0.75; queueing two more then brings it back to 0.5.
    const double progress = ended ? 1 : jobsDone_ / static_cast<double>(jobsDone_ + queue_.size());
    if (ended) jobsDone_ = 0;
    // The calls run over a separate list, since a listener that calls loadQueue would otherwise
    // grow the one being walked.
    const auto listeners = ended ? std::exchange(listeners_, {}) : listeners_;
    for (const Listener& listener : listeners) {
        if (listener.owner) listener.onProgress(progress);
    }
}

void AssetManager::complain(const std::string& path, const std::string& reason) const {
    platform_.shell.trace("Cannot load " + path + ": " + reason);
}

}  // namespace engine
