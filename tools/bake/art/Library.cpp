/*
 * Loads the palettes and all shape files once, then resolves ids against them and the current
 * sheet.
 */
#include "art/Library.h"

#include "art/Files.h"
#include "art/SourceError.h"

namespace bake {

Library::Library(const std::filesystem::path& artFolder) : palettes_(artFolder / "palettes") {
    for (const auto& file : filesUnder(artFolder / "shapes", ".svg")) shapes_.emplace_back(file);
}

pugi::xml_node Library::find(const std::string& id, pugi::xml_node user, const Document& sheet,
                             const Scope& scope) const {
    for (const Document& shapes : shapes_) {
        if (!shapes.owns(user)) continue;
        if (const auto own = shapes.find(id, user, scope)) return own;
    }
    // A picture found here is kept only as a fallback: the search below replaces it if a shape has
    // the same id.
    auto found = sheet.find(id, user, scope);
    // A picture often has the name of the shape that it shows, so pictures come last.
    if (found && !isPicture(found)) return found;

    const Document* home = nullptr;
    for (const Document& shapes : shapes_) {
        const auto shape = shapes.find(id, user, scope);
        if (!shape) continue;
        // The loop goes on after a match, so that an id shared by two shape files is reported
        // instead of depending on file order.
        if (home) {
            throw SourceError("#" + id + " is defined in both " + home->file().string() + " and " +
                              shapes.file().string());
        }
        found = shape;
        home = &shapes;
    }
    if (!found) throw SourceError("nothing is called #" + id);
    return found;
}

}  // namespace bake
