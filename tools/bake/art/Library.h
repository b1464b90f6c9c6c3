#pragma once

#include <deque>

#include "art/Document.h"
#include "art/Scope.h"

namespace bake {

/// What every sheet may draw on: the palettes and the shapes of the art folder.
class Library {
public:
    explicit Library(const std::filesystem::path& artFolder);

    const Palettes& palettes() const { return palettes_; }

    /// What `user` means by `#id`: it is sought in the user's own file, then in the sheet being
    /// drawn, then among the shapes.
    pugi::xml_node find(const std::string& id, pugi::xml_node user, const Document& sheet,
                        const Scope& scope) const;

private:
    Palettes palettes_;
    std::deque<Document> shapes_;
};

}  // namespace bake
