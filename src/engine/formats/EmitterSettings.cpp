/*
 * Parses lines of the form `name = numbers` into emitter settings. Each line is cut at `#`, split
 * at white space and passed to `readValue`, which mostly looks the name up in a table of pointers
 * and writes through them into the settings. A setting without a line keeps its default, and a
 * line that cannot be read to its end throws.
 */
#include "engine/formats/EmitterSettings.h"

#include <map>
#include <sstream>

#include "engine/formats/Pack.h"

namespace engine {
namespace {

constexpr double kDegree = kPi / 180;

/// The numbers of one line, and the variances that may follow them after "+-".
struct Field {
    // These point into the settings given to `fieldsOf`, which must outlive the table.
    std::vector<double*> values, variances;
    double unit = 1;
};

std::vector<double*> partsOf(EmitterSettings::Color& color) {
    return {&color.red, &color.green, &color.blue, &color.alpha};
}

std::map<std::string, Field> fieldsOf(EmitterSettings& s) {
    return {
        {"lifespan", {{&s.lifespan}, {&s.lifespanVariance}}},
        {"scatter", {{&s.positionVariance.x, &s.positionVariance.y}}},
        {"angle", {{&s.angle}, {&s.angleVariance}, kDegree}},
        {"speed", {{&s.speed}, {&s.speedVariance}}},
        {"gravity", {{&s.gravity.x, &s.gravity.y}}},
        {"start-size", {{&s.startSize}, {&s.startSizeVariance}}},
        {"end-size", {{&s.endSize}, {&s.endSizeVariance}}},
        {"tilt", {{&s.rotationVariance}, {}, kDegree}},
        {"spin", {{&s.spin}, {&s.spinVariance}, kDegree}},
        {"start-color", {partsOf(s.startColor), partsOf(s.startColorVariance)}},
        {"end-color", {partsOf(s.endColor), partsOf(s.endColorVariance)}},
    };
}

// Takes exactly as many numbers as there are pointers. With `angle = 90 +- 15` and the unit of a
// degree, the angle becomes about 1.571 and its variance about 0.262 radians.
bool readNumbers(std::istream& words, const std::vector<double*>& numbers, double unit) {
    for (double* number : numbers) {
        if (!(words >> *number)) return false;
        *number *= unit;
    }
    return true;
}

bool readValue(const std::string& name, std::istream& words, EmitterSettings& settings) {
    if (name == "particles") return words >> settings.maxParticles && settings.maxParticles > 0;
    if (name == "tints") {
        // Tints are hexadecimal and add to those of earlier lines. The loop stops at the end or at
        // a word that is no number, and `eof` tells the two apart.
        for (std::uint32_t tint; words >> std::hex >> tint;) settings.tints.push_back(tint);
        return words.eof();
    }
    const auto fields = fieldsOf(settings);
    const auto found = fields.find(name);
    if (found == fields.end()) return false;
    const auto& [values, variances, unit] = found->second;
    if (!readNumbers(words, values, unit)) return false;
    std::string sign;
    // The variance may be missing, but any other word in its place is an error.
    return !(words >> sign) || (sign == "+-" && readNumbers(words, variances, unit));
}

}  // namespace

EmitterSettings parseEmitterSettings(std::string_view text) {
    EmitterSettings settings;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // The cut comes first, so a tint cannot be written with a leading `#`.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, sign, rest;
        if (!(words >> name)) continue;
        // The name and `=` need white space around them. The last test refuses leftovers, such as
        // a third number for `gravity`.
        if (!(words >> sign) || sign != "=" || !readValue(name, words, settings) || words >> rest) {
            throw FormatError("cannot read '" + line + "'");
        }
    }
    return settings;
}

}  // namespace engine
