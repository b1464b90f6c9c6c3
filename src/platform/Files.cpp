/*
 * Reads, replaces, measures, removes and lists files, telling of file system errors through return
 * values. New content goes in full to a draft beside its target, which is then renamed over it, so
 * a reader finds the old content or the new. The functions share no state.
 */
#include "platform/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool writeToDisk(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0) return false;
        // One write may take only part: if 6 of 10 bytes went, the next turn starts at the
        // seventh.
        bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string; one that shrank since it was measured gives nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes) {
    const auto complaint = [&path] {
        return "cannot write " + path + ": " + std::generic_category().message(errno);
    };
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Lies in the target's own folder, since a rename cannot cross file systems.
    std::string draft = folder / ".draft-XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return complaint();

    std::optional<std::string> fault;
    // The complaint reads errno, so it comes before the clean-up calls, which may change it.
    if (!writeToDisk(file, bytes) || rename(draft.c_str(), path.c_str()) != 0) fault = complaint();
    close(file);
    if (fault) fs::remove(draft, ignored);
    return fault;
}

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

bool removeFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    // A file that was never there is no error, so it counts as gone.
    return !error;
}

std::optional<std::vector<std::string>> listFiles(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> paths;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) paths.push_back(entry->path().string());
    }
    // An error midway drops the paths already found.
    if (error) return std::nullopt;
    std::ranges::sort(paths);
    return paths;
}

}  // namespace platform
