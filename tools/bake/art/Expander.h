#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "art/Library.h"

namespace bake {

/// One scope for each time that `element` is there: its `data-repeat`, `data-frames`,
/// `data-palette`, `data-let` and `data-if` applied, in this order.
std::vector<Scope> instancesOf(pugi::xml_node element, const Scope& outer);

/// Turns sheet markup into plain SVG. Each `<use>` becomes a copy, and each clip, mask or gradient
/// is written out under a new id for every set of variables that it is used with.
class Expander {
public:
    /// The definitions that the output needs are collected under `definitions`.
    Expander(const Library& library, const Document& sheet, pugi::xml_node definitions)
        : library_(library), sheet_(sheet), definitions_(definitions) {}

    void copyAttributes(pugi::xml_node source, const Scope& scope, pugi::xml_node target);
    void copyChildren(pugi::xml_node source, const Scope& scope, pugi::xml_node target);

private:
    pugi::xml_node copyElement(pugi::xml_node source, const Scope& scope, pugi::xml_node parent);
    void expandUse(pugi::xml_node use, const Scope& scope, pugi::xml_node group);
    std::string resolveUrls(std::string value, pugi::xml_node user, const Scope& scope);
    std::string define(const std::string& id, pugi::xml_node user, const Scope& scope);

    const Library& library_;
    const Document& sheet_;
    pugi::xml_node definitions_;
    std::map<std::string, std::string> idsByMarkup_;
    int depth_ = 0;
};

std::string markupOf(pugi::xml_node node);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
