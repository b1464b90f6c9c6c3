/*
 * Renders the cookbook's recipes to WAV files, spreading them over worker threads. Each sound is
 * cached under a name made from its ingredients and then copied to the output folder. The workers
 * share the cookbook and the two paths, which they only read.
 */
#include "Bakery.h"

#include <sndfile.hh>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "Mixdown.h"
#include "ScratchFile.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Interleaves the channels frame by frame. The first channel sets the length, so there must be at
// least one, and no other may be shorter.
void writeWav(const fs::path& path, const Channels& channels) {
    std::vector<short> samples;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Signal& signal : channels) {
            samples.push_back(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767));
        }
    }
    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels.size(),
                       kSampleRate);
    if (file.write(samples.data(), samples.size()) != std::ssize(samples)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + file.strError());
    }
}

}  // namespace

Bakery::Bakery(const Cookbook& book, fs::path output, fs::path cache)
    : book_(book), output_(std::move(output)), cache_(std::move(cache)) {
    fs::create_directories(output_);
    fs::create_directories(cache_);
}

std::vector<std::string> Bakery::bakeAll() const {
    removeStaleSounds();
    const std::vector<Recipe>& recipes = book_.recipes();
    // There is one slot per recipe and one thread writes to it, so no lock is needed and messages
    // keep the recipes' order.
    std::vector<std::string> errors(recipes.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            try {
                bake(recipes[i]);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the whole program; caught here, it
                // costs one sound.
                errors[i] = error.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    std::erase(errors, "");
    return errors;
}

void Bakery::bake(const Recipe& recipe) const {
    // The name changes with the bake version or any ingredient, so a cached file never needs to be
    // checked for age.
    const std::uint64_t hash = hashOf(GETWELL_BAKE_VERSION + book_.ingredients(recipe));
    const fs::path cached = cache_ / (recipe.name() + "-" + std::to_string(hash) + ".wav");
    if (!fs::exists(cached)) {
        const ScratchFile fresh(cache_);
        // If rendering or writing throws, publish is not reached and nothing half-written gets the
        // cached name.
        writeWav(fresh.path(), mixDown(recipe, book_));
        fresh.publish(cached);
    }
    fs::copy_file(cached, outputOf(recipe), fs::copy_options::overwrite_existing);
}

void Bakery::removeStaleSounds() const {
    std::set<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(output_)) {
        if (entry.path().extension() == ".wav") stale.insert(entry.path());
    }
    // A sound that still has a recipe keeps its old file until the new one is copied over it, even
    // if its bake fails.
    for (const Recipe& recipe : book_.recipes()) stale.erase(outputOf(recipe));
    for (const fs::path& path : stale) fs::remove(path);
}

fs::path Bakery::outputOf(const Recipe& recipe) const {
    return output_ / (recipe.name() + ".wav");
}

}  // namespace bake
