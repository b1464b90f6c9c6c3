/*
 * Reads palette files into one set of names per child and looks names up for expressions. The
 * common set is filled first and copied into each child's set, which the child's own file then
 * extends or overrides.
 */
#include "art/Scope.h"

#include <fstream>
#include <numbers>

#include "art/Expression.h"
#include "art/SourceError.h"

namespace bake {

Palettes::Palettes(const std::filesystem::path& folder) {
    Names& common = sets_[""];
    common["pi"] = std::numbers::pi;
    // Every child's name is a number, 0 here and 1 only in that child's own set, so expressions
    // can depend on the child.
    for (const auto child : kChildren) common[std::string(child)] = 0.0;
    read(folder / "common.txt", "");
    for (const auto name : kChildren) {
        const std::string child(name);
        // Copies finished values: if a child's file changes a name, common values already worked
        // out from it stay as they were.
        sets_[child] = common;
        sets_[child][child] = 1.0;
        read(folder / (child + ".txt"), child);
    }
}

void Palettes::read(const std::filesystem::path& file, const std::string& child) {
    std::ifstream lines(file);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        // A colour's # has no blank after it, a comment's has.
        const auto line = trimmed(std::string_view(text).substr(0, text.find(" # ")));
        if (line.empty() || line.starts_with('#')) continue;
        within(file.string() + ":" + std::to_string(number), [&] {
            const size_t equals = line.find('=');
            if (equals == line.npos) throw SourceError("expected 'name = value'");
            // The scope sees the set as filled so far, so a line can use names from earlier lines
            // but not later ones.
            const auto value = interpolate(trimmed(line.substr(equals + 1)), Scope(*this, child));
            sets_[child][std::string(trimmed(line.substr(0, equals)))] = Value::parse(value);
        });
    }
}

const Names& Palettes::of(std::string_view child) const {
    const auto found = sets_.find(child);
    if (found == sets_.end()) throw SourceError("unknown palette '" + std::string(child) + "'");
    return found->second;
}

const Value& Scope::get(std::string_view name) const {
    // Variables come first, so they hide palette names.
    for (const Names* names : {&variables_, palette_}) {
        if (const auto found = names->find(name); found != names->end()) return found->second;
    }
    throw SourceError("unknown name '" + std::string(name) + "'");
}

}  // namespace bake
