/*
 * Reads the recipe files under a folder into sounds with their layers and into settings that apply
 * to all sounds. ingredients then gathers the text that a sound is made from, so that a change in
 * it can be noticed.
 */
#include "Cookbook.h"

#include <set>

#include "Text.h"

namespace bake {

namespace fs = std::filesystem;

Cookbook::Cookbook(const fs::path& folder) {
    // The set sorts the files, as directory order is unspecified. The order decides which of two
    // settings wins and how settingsSource_ reads.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".recipe") files.insert(entry.path());
    }
    for (const fs::path& file : files) read(file);
}

void Cookbook::read(const fs::path& file) {
    bool inSound = false;
    for (Line& line : readLines(file)) {
        line.blame([&] {
            if (line.kind() == "sound") {
                addRecipe(line);
                inSound = true;
            } else if (addSetting(line)) {
                // A setting closes the sound above it, so a layer after it is an error until the
                // next sound line. The flag also starts afresh in each file.
                inSound = false;
            } else if (inSound) {
                recipes_.back().layers.push_back(line);
            } else {
                throw std::runtime_error("'" + line.kind() + "' stands outside any sound");
            }
        });
    }
}

void Cookbook::addRecipe(const Line& header) {
    const std::string& name = header.subject();
    if (name.empty() || name.find('/') != std::string::npos) {
        throw std::runtime_error("a sound needs a name that can be a file's");
    }
    for (const Recipe& other : recipes_) {
        // Names must be unique across the folder, not just within one file.
        if (other.name() == name) {
            throw std::runtime_error(name + " is already in " + other.header.file().string());
        }
    }
    recipes_.push_back({.header = header});
}

bool Cookbook::addSetting(Line& line) {
    if (line.kind() == "mix") {
        // A later mix line replaces the earlier one whole; a class or speaker line does so for its
        // own name.
        mix_ = {.trim = line.number("trim"), .ceiling = line.number("ceiling")};
    } else if (line.kind() == "class") {
        levels_[line.subject()] = line.number("lufs");
    } else if (line.kind() == "speaker") {
        speakers_[line.subject()] = {.size = line.number("size"),
                                     .soft = line.number("soft"),
                                     .breath = line.number("breath"),
                                     .vibrato = line.number("vibrato")};
    } else {
        return false;
    }
    // This must come after the reads above, since they decide which options count as unread.
    line.rejectUnreadOptions();
    // Settings go into the ingredients of every recipe, so editing one makes all sounds count as
    // changed.
    settingsSource_ += line.source() + '\n';
    return true;
}

double Cookbook::level(const std::string& name) const {
    if (!levels_.contains(name)) throw std::runtime_error("there is no class '" + name + "'");
    return levels_.at(name) + mix_.trim;
}

const Speaker& Cookbook::speaker(const std::string& name) const {
    if (!speakers_.contains(name)) throw std::runtime_error("there is no speaker '" + name + "'");
    return speakers_.at(name);
}

std::string Cookbook::ingredients(const Recipe& recipe) const {
    std::string text = settingsSource_ + recipe.header.source();
    for (const Line& layer : recipe.layers) {
        text += '\n' + layer.source();
        // A part line only names its score, so the score's content is added too; otherwise editing
        // the notes would go unnoticed.
        if (layer.kind() == "part") text += layer.blame([&] { return readFile(scoreOf(layer)); });
    }
    return text;
}

fs::path scoreOf(const Line& part) {
    return part.file().parent_path() / part.subject();
}

}  // namespace bake
