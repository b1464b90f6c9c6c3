/*
 * Copies sheet markup into plain SVG, working out expressions and the data- attributes on the way.
 * copyChildren() asks instancesOf() how often an element is there and copies it once per scope;
 * copyElement() then goes down through attributes and children. A reference met in an attribute
 * leads to define(), which copies the definition the same way under a shared node and returns its
 * new id. The copies therefore nest through references as well as through the tree, and one depth
 * counter watches over both.
 */
#include "art/Expander.h"

#include <algorithm>
#include <sstream>

#include "art/Expression.h"
#include "art/SourceError.h"

namespace bake {
namespace {

// Counts nested copies, whether they come from the tree itself, a use element or a definition. A
// reference that leads back to itself would otherwise recurse until the stack runs out.
constexpr int kMaxDepth = 100;
constexpr int kMaxCopies = 10000;

// Elements that draw nothing where they stand.
constexpr std::string_view kDefinitions[] = {
    "defs", "clipPath", "mask", "linearGradient", "radialGradient", "pattern", "marker", "symbol"};

bool is(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

// The text may hold the expression bare or in double braces, since it is interpolated first and
// then evaluated. A fraction is cut off, so 2.5 gives 2, and 0 is allowed and means no copies.
int countOf(std::string_view expression, const Scope& scope) {
    const double count = evaluate(interpolate(expression, scope), scope).number();
    if (count < 0 || count > kMaxCopies) throw SourceError("bad count " + std::string(expression));
    return static_cast<int>(count);
}

// A value of "i 3" gives three scopes with i at 0, 1 and 2. The count is worked out in the outer
// scope, before i exists.
std::vector<Scope> repeatsOf(pugi::xml_node element, const Scope& scope) {
    const auto repeat = trimmed(element.attribute("data-repeat").value());
    if (repeat.empty()) return {scope};
    const size_t blank = repeat.find(' ');
    if (blank == repeat.npos) throw SourceError("data-repeat needs a name and a count");
    std::vector<Scope> scopes(countOf(repeat.substr(blank), scope), scope);
    for (double i = 0; Scope & copy : scopes) copy.set(repeat.substr(0, blank), i++);
    return scopes;
}

std::vector<Scope> framesOf(pugi::xml_node element, const Scope& scope) {
    const auto frames = element.attribute("data-frames");
    if (!frames) return {scope};
    const int count = countOf(frames.value(), scope);
    std::vector<Scope> scopes(count, scope);
    for (double frame = 0; Scope & copy : scopes) {
        // Runs from 0 to 1 with both ends included: 5 frames give 0, 0.25, 0.5, 0.75 and 1. The
        // max() keeps a single frame from dividing by zero, so it gets 0.
        copy.set("t", frame / std::max(count - 1, 1));
        copy.set("frame", frame++);
    }
    return scopes;
}

/// SVG allows no groups in a clip path, so their shapes take their place.
void dissolveGroups(pugi::xml_node clip) {
    // Each round removes one group. A group inside it moves up to the clip path with the
    // attributes merged so far and is taken apart in a later round.
    while (const auto group = clip.child("g")) {
        while (const auto shape = group.first_child()) {
            const std::string outer = group.attribute("transform").value();
            const auto both = outer + " " + shape.attribute("transform").value();
            // The outer transform has to come first: translate(5) on the group and scale(2) on the
            // shape become "translate(5) scale(2)". It is set before the loop below, which then
            // finds a transform on the shape and leaves it alone.
            if (!outer.empty()) setAttribute(shape, "transform", std::string(trimmed(both)));
            for (const auto inherited : group.attributes()) {
                if (!shape.attribute(inherited.name())) {
                    setAttribute(shape, inherited.name(), inherited.value());
                }
            }
            clip.insert_move_before(shape, group);
        }
        clip.remove_child(group);
    }
}

}  // namespace

// The steps build on each other: the palette may depend on the repeat and frame variables, the
// assignments may use the palette, and the condition sees them all. Frames run inside repeats, so
// 3 repeats of 4 frames give up to 12 scopes, the first repeat's frames first. The result is empty
// if a count is 0 or the condition fails throughout.
std::vector<Scope> instancesOf(pugi::xml_node element, const Scope& outer) {
    const auto palette = element.attribute("data-palette");
    const auto condition = element.attribute("data-if");
    std::vector<Scope> instances;
    for (const Scope& repeat : repeatsOf(element, outer)) {
        for (Scope& scope : framesOf(element, repeat)) {
            if (palette) scope.usePalette(interpolate(palette.value(), scope));
            assign(element.attribute("data-let").value(), scope);
            if (condition && !evaluate(interpolate(condition.value(), scope), scope).holds()) {
                continue;
            }
            instances.push_back(std::move(scope));
        }
    }
    return instances;
}

void Expander::copyAttributes(pugi::xml_node source, const Scope& scope, pugi::xml_node target) {
    for (const auto attribute : source.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") || name.starts_with("xmlns")) continue;
        const std::string value = interpolate(attribute.value(), scope);
        if (!name.ends_with("href")) {
            setAttribute(target, attribute.name(), resolveUrls(value, source, scope));
        } else if (!value.starts_with('#')) {
            throw SourceError("href must name a definition, not '" + value + "'");
        } else if (is(source, "use")) {
            // Kept for expandUse(), which reads it from the copy and then removes it. Stored as
            // plain href, even if the source wrote it with a namespace prefix.
            setAttribute(target, "href", value);
        } else {
            setAttribute(target, "href", "#" + define(value.substr(1), source, scope));
        }
    }
}

void Expander::copyChildren(pugi::xml_node source, const Scope& scope, pugi::xml_node target) {
    for (const auto child : source.children()) {
        if (child.type() != pugi::node_element) {
            // Text has its expressions worked out as well. Definitions are passed over here and
            // get copied when something refers to them.
            target.append_child(pugi::node_pcdata)
                .set_value(interpolate(child.value(), scope).c_str());
        } else if (std::ranges::count(kDefinitions, child.name()) == 0) {
            for (const Scope& inner : instancesOf(child, scope)) copyElement(child, inner, target);
        }
    }
}

pugi::xml_node Expander::copyElement(pugi::xml_node source, const Scope& scope,
                                     pugi::xml_node parent) {
    if (++depth_ > kMaxDepth) throw SourceError("a definition uses itself");
    auto copy = parent.append_child(source.name());
    copyAttributes(source, scope, copy);
    if (is(source, "use")) {
        expandUse(source, scope, copy);
    } else {
        copyChildren(source, scope, copy);
    }
    // Has to wait until the children are copied, because each use element among them has turned
    // into a group by then.
    if (is(source, "clipPath")) dissolveGroups(copy);
    --depth_;
    return copy;
}

// Turns the copied use element into a group around copies of what it names. The shape is expanded
// in the scope of the use, so variables set there reach it, and its own data- attributes may still
// multiply it or leave it out.
void Expander::expandUse(pugi::xml_node use, const Scope& scope, pugi::xml_node group) {
    const std::string href = group.attribute("href").value();
    if (href.empty()) throw SourceError("<use> needs an href");
    if (group.attribute("x") || group.attribute("y")) {
        // The offset applies inside the element's own transform, so it goes last: scale(2) with x
        // 5 and y 7 becomes "scale(2) translate(5 7)". A missing x or y counts as 0.
        const std::string transform = std::string(group.attribute("transform").value()) +
                                      " translate(" + group.attribute("x").as_string("0") + " " +
                                      group.attribute("y").as_string("0") + ")";
        setAttribute(group, "transform", std::string(trimmed(transform)));
    }
    group.set_name("g");
    for (const char* spent : {"href", "x", "y"}) group.remove_attribute(spent);

    const auto shape = library_.find(href.substr(1), use, sheet_, scope);
    within(href, [&] {
        for (const Scope& inner : instancesOf(shape, scope)) {
            auto copy = copyElement(shape, inner, group);
            // A whole picture is copied in its own coordinates, without its canvas.
            if (is(shape, "svg") || is(shape, "symbol")) copy.set_name("g");
        }
    });
}

// Swaps each id in the value for that of its written-out definition: url(#a) may become
// url(#def.0). The search goes on from the start of the new id, so a replaced reference is not met
// again.
std::string Expander::resolveUrls(std::string value, pugi::xml_node user, const Scope& scope) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = 0; (at = value.find(kOpening, at)) != value.npos;) {
        at += kOpening.size();
        const std::string id = value.substr(at, value.find(')', at) - at);
        value.replace(at, id.size(), define(id, user, scope));
    }
    return value;
}

std::string Expander::define(const std::string& id, pugi::xml_node user, const Scope& scope) {
    const auto source = library_.find(id, user, sheet_, scope);
    const auto instances = instancesOf(source, scope);
    // A reference names a single id, so a definition repeated or left out by its data- attributes
    // cannot be pointed at.
    if (instances.size() != 1) throw SourceError("#" + id + " must be there exactly once");
    auto copy = within("#" + id, [&] { return copyElement(source, instances[0], definitions_); });
    // The markup serves as the key, taken before the new id is set. A gradient used twice in red
    // and once in blue gives two entries, def.0 and def.1, and the second red copy is dropped
    // again. Definitions it refers to were resolved during the copy, so their new ids are part of
    // the key.
    const auto [entry, isNew] =
        idsByMarkup_.emplace(markupOf(copy), "def." + std::to_string(idsByMarkup_.size()));
    if (isNew) {
        setAttribute(copy, "id", entry->second);
    } else {
        definitions_.remove_child(copy);
    }
    return entry->second;
}

std::string markupOf(pugi::xml_node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return markup.str();
}

// Looks for the attribute first, because appending a name that is already there would write it
// twice.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value.c_str());
}

}  // namespace bake
