/*
 * Keeps baked results on disk, named by a hash of what they were made from. get() reuses or makes
 * an entry and prune() limits the folder, judging age by the file times that get() refreshes.
 */
#include "art/Cache.h"

#include <glib.h>

#include <map>

#include "art/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxBytes = 512 << 20;
constexpr std::string_view kExtension = ".art";

std::string hashOf(const std::string& bytes) {
    g_autofree gchar* hash = g_compute_checksum_for_data(
        G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    return hash;
}

}  // namespace

std::string Cache::get(const std::string& recipe, const std::function<std::string()>& make) const {
    // A new version changes each name, so older entries are no longer found and age out.
    const fs::path file = folder_ / hashOf(version_ + recipe).append(kExtension);
    // An empty file counts as missing and is made again.
    if (auto known = readFile(file); known && !known->empty()) {
        std::error_code ignored;
        fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
        return std::move(*known);
    }
    std::string made = make();
    writeFile(file, made);
    return made;
}

void Cache::prune() const {
    std::error_code gone;  // Another build may be pruning too.
    std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
    for (const auto& file : filesUnder(folder_, kExtension)) {
        newestFirst.emplace(fs::last_write_time(file, gone), file);
    }
    std::uintmax_t total = 0;
    for (const auto& [time, file] : newestFirst) {
        if (const auto size = fs::file_size(file, gone); !gone) total += size;
        // The total never shrinks, so once it passes the limit the remaining, older files go as
        // well.
        if (total > kMaxBytes) fs::remove(file, gone);
    }
}

}  // namespace bake
