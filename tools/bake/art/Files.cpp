/*
 * Lists, reads and writes whole files for the bake, with writes that replace a file in one step
 * and skip unchanged contents.
 */
#include "art/Files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace bake {

std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are walked in no particular order, so sorting keeps results the same between
    // runs.
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // A missing file reads as nullopt, which equals no string, so even an empty file gets created.
    if (readFile(file) == bytes) return;
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Lies beside the target so that the rename stays within one folder. The random ending keeps
    // writers of the same file apart.
    const std::string draft = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    out.close();
    // Checked after close(), which flushes, so a failed write is noticed before the draft replaces
    // anything.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

}  // namespace bake
