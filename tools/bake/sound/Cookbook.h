#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Line.h"

namespace bake {

/// A `sound` line and the layers under it.
struct Recipe {
    Line header;
    std::vector<Line> layers;

    const std::string& name() const { return header.subject(); }
};

/// The `mix` line: what holds for the whole soundtrack.
struct Mix {
    double trim = 0;     ///< dB added to every level class.
    double ceiling = 0;  ///< dBFS that no sound passes as the game plays it.
};

/// A `speaker` line: whose throat a `voice` layer comes from.
struct Speaker {
    double size = 1;     ///< Length of the vocal tract; a child's is 1.
    double soft = 1.2;   ///< How fast the overtones fall off: 0.8 is brassy, 1.6 flute-like.
    double breath = 0;   ///< Air mixed into the vowels, 0 to 1.
    double vibrato = 0;  ///< Depth in semitones.
};

/// Everything that the recipe files under one folder say.
class Cookbook {
public:
    explicit Cookbook(const std::filesystem::path& folder);

    const std::vector<Recipe>& recipes() const { return recipes_; }
    const Mix& mix() const { return mix_; }
    /// The loudness of a level class in LUFS, with the mix's trim.
    double level(const std::string& name) const;
    const Speaker& speaker(const std::string& name) const;

    /// All the source text that the samples of `recipe` depend on.
    std::string ingredients(const Recipe& recipe) const;

private:
    void read(const std::filesystem::path& file);
    void addRecipe(const Line& header);
    bool addSetting(Line& line);

    std::vector<Recipe> recipes_;
    Mix mix_;
    std::map<std::string, double> levels_;
    std::map<std::string, Speaker> speakers_;
    std::string settingsSource_;
};

/// The ABC file that a `part` layer plays from.
std::filesystem::path scoreOf(const Line& part);

}  // namespace bake
