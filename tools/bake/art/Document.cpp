/*
 * Loads an SVG file and lists its elements by id, so that references can be looked up later. Plain
 * ids go into a map, while ids that contain an expression are worked out anew in each search,
 * because they depend on the scope of the one asking.
 */
#include "art/Document.h"

#include <algorithm>
#include <fstream>

#include "art/Expression.h"
#include "art/SourceError.h"

namespace bake {
namespace {

int lineAt(const std::filesystem::path& file, std::ptrdiff_t offset) {
    std::ifstream in(file, std::ios::binary);
    int line = 1;
    while (offset-- > 0 && in) line += in.get() == '\n';
    return line;
}

/// The number of steps up from `user` to an element that holds `other` too.
int stepsToShare(pugi::xml_node user, pugi::xml_node other) {
    int steps = 0;
    for (; user; user = user.parent(), ++steps) {
        for (auto holder = other; holder; holder = holder.parent()) {
            if (holder == user) return steps;
        }
    }
    return steps;
}

bool isCalled(pugi::xml_node element, const std::string& id, const Scope& scope) {
    try {
        return interpolate(element.attribute("id").value(), scope) == id;
    } catch (const SourceError&) {
        return false;  // Its id needs another picture's variables.
    }
}

}  // namespace

Document::Document(const std::filesystem::path& file) : file_(file) {
    if (const auto result = xml_.load_file(file.c_str()); !result) {
        throw SourceError(file.string() + ":" + std::to_string(lineAt(file, result.offset)) + ": " +
                          result.description());
    }
    index(root());
}

void Document::index(pugi::xml_node element) {
    for (const auto child : element.children()) {
        const std::string id = child.attribute("id").value();
        if (id.find("{{") != id.npos) {
            computedIds_.push_back(child);
        } else if (!id.empty()) {
            plainIds_.emplace(id, child);
        }
        // What lies inside an armature is not listed, so find() does not return it, though the
        // armature itself can be found.
        if (child.name() != std::string_view("armature")) index(child);
    }
}

pugi::xml_node Document::find(const std::string& id, pugi::xml_node user,
                              const Scope& scope) const {
    std::vector<pugi::xml_node> found;
    for (auto [at, end] = plainIds_.equal_range(id); at != end; ++at) found.push_back(at->second);
    for (const auto element : computedIds_) {
        if (isCalled(element, id, scope)) found.push_back(element);
    }
    if (found.empty()) return {};
    // False sorts before true, so an element that is no picture beats any picture, however near.
    // After that the fewest steps win: a sibling of the user is 1 step away, a cousin 2. On a tie
    // the first one found is taken, plain ids before computed ones.
    return std::ranges::min(found, {}, [&](auto element) {
        return std::pair(isPicture(element), stepsToShare(user, element));
    });
}

bool isPicture(pugi::xml_node element) {
    return element.name() == std::string_view("svg");
}

double numberOf(pugi::xml_node element, const char* attribute, double otherwise) {
    const auto found = element.attribute(attribute);
    if (!found) return otherwise;
    return within(attribute, [&] { return Value(std::string(found.value())).number(); });
}

}  // namespace bake
