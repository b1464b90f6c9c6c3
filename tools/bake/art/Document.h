#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "art/Scope.h"

namespace bake {

/// An SVG file as it was written, with its elements found by id.
class Document {
public:
    explicit Document(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    pugi::xml_node root() const { return xml_.document_element(); }
    bool owns(pugi::xml_node node) const { return node.root() == xml_.root(); }

    /// The element called `id`. Two pictures may each have their own, so the one nearest to
    /// `user` wins.
    pugi::xml_node find(const std::string& id, pugi::xml_node user, const Scope& scope) const;

private:
    void index(pugi::xml_node element);

    std::filesystem::path file_;
    pugi::xml_document xml_;
    std::multimap<std::string, pugi::xml_node> plainIds_;
    std::vector<pugi::xml_node> computedIds_;
};

bool isPicture(pugi::xml_node element);

/// The number in an attribute, or `otherwise` if the element does not have it.
double numberOf(pugi::xml_node element, const char* attribute, double otherwise);

}  // namespace bake
