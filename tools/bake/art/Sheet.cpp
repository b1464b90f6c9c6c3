/*
 * Turns one SVG source file into a Sheet by walking its element tree. readSheet loads the document
 * and hands it to a SheetReader, whose visit picks a handler by element name and runs it for each
 * scope that instancesOf yields. The steps from the root down to the current element lie on path_,
 * and the handlers take their attributes, scopes and inherited settings from there rather than
 * from parameters. Pictures, armatures and fonts gather in sheet_.
 */
#include "art/Sheet.h"

#include "art/ArmatureSource.h"
#include "art/Expander.h"
#include "art/Expression.h"
#include "art/InstalledFont.h"
#include "art/SourceError.h"

namespace bake {
namespace {

Box canvasOf(const std::string& viewBox) {
    const auto n = parseNumbers(viewBox);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw SourceError("needs a viewBox \"X Y W H\"");
    return {n[0], n[1], n[2], n[3]};
}

// Bleed is given as left, top, right, bottom. Canvas "0 0 100 50" with bleed "1 2 3 4" becomes -1
// -2 104 56: the origin moves out and both sides add to the size.
Box withBleed(const Box& canvas, const std::string& bleed) {
    auto n = parseNumbers(bleed);
    // One number serves all four sides and none means no bleed. The double{} makes a copy, because
    // assign must not be given a reference into the vector that it overwrites.
    if (n.size() <= 1) n.assign(4, n.empty() ? 0.0 : double{n[0]});
    if (n.size() != 4) throw SourceError("data-bleed needs one number or four");
    return {canvas.x - n[0], canvas.y - n[1], canvas.width + n[0] + n[2],
            canvas.height + n[1] + n[3]};
}

/// Walks down from a sheet's root to its pictures, armatures and fonts.
class SheetReader {
public:
    SheetReader(const Document& document, const Library& library)
        : document_(document), library_(library) {}

    // Moves the result out, so a reader serves for one call.
    Sheet read(const Scope& scope) {
        visit(document_.root(), scope);
        // Linking waits for the end of the walk, since an armature may stand before the pictures
        // it uses.
        for (auto& armature : sheet_.armatures) linkPictures(armature, sheet_.pictures);
        return std::move(sheet_);
    }

private:
    struct Step {
        pugi::xml_node element;
        Scope scope;
    };

    void visit(pugi::xml_node element, const Scope& outer) {
        const std::string kind = element.name();
        const auto handler = handlerFor(kind);
        if (!handler) return;
        const auto label = [&](const std::string& id) {
            return (kind == "svg" ? (path_.empty() ? "sheet" : "picture") : kind) +
                   (id.empty() ? "" : " '" + id + "'");
        };
        const std::string id = element.attribute("id").value();
        // Errors found before the id is interpolated name the element by its raw id; later ones
        // use the finished id, which tells repeated instances apart.
        for (Scope& scope : within(label(id), [&] { return instancesOf(element, outer); })) {
            const auto place = label(within(label(id), [&] { return interpolate(id, scope); }));
            path_.push_back({element, std::move(scope)});
            // Plain containers add nothing to an error message. A font also visits its children,
            // but from inside its own handler, so its name does appear.
            if (handler == &SheetReader::visitChildren) {
                visitChildren();
            } else {
                within(place, [&] { (this->*handler)(); });
            }
            path_.pop_back();
        }
    }

    using Handler = void (SheetReader::*)();

    Handler handlerFor(std::string_view kind) const {
        // An empty path means the document's root, which is a container whatever its name. Without
        // this test a root svg would be taken for a picture.
        if (path_.empty() || kind == "g") return &SheetReader::visitChildren;
        if (kind == "svg") return &SheetReader::addPicture;
        if (kind == "armature") return &SheetReader::addArmature;
        if (kind == "font") return &SheetReader::addFont;
        if (kind == "glyph" && inFont_) return &SheetReader::addDrawnGlyph;
        if (kind == "glyphs" && inFont_) return &SheetReader::addInstalledGlyphs;
        // An unknown element is skipped with everything below it, as are glyph and glyphs outside
        // a font.
        return nullptr;
    }

    void visitChildren() {
        // This must be a copy: visiting a child pushes onto path_, which may move its steps and
        // leave a reference dangling.
        const Step here = path_.back();
        for (const auto child : here.element.children()) visit(child, here.scope);
    }

    void addPicture() {
        if (own("id").empty()) throw SourceError("needs an id");
        sheet_.pictures.push_back(draw(own("id"), canvasOf(own("viewBox"))));
    }

    // Expands the element into a scratch document first, so readArmature gets it with its scope
    // already applied and the source tree stays as it was.
    void addArmature() {
        pugi::xml_document expanded;
        const auto armature = expanded.append_child("armature");
        Expander expander(library_, document_, expanded);
        expander.copyAttributes(path_.back().element, path_.back().scope, armature);
        expander.copyChildren(path_.back().element, path_.back().scope, armature);
        sheet_.armatures.push_back(readArmature(armature));
    }

    void addFont() {
        if (own("id").empty()) throw SourceError("needs an id");
        // The font goes in before its children are visited, because the glyph handlers add to
        // fonts.back().
        sheet_.fonts.push_back({.name = own("id"), .lineHeight = ownNumber("line-height")});
        if (sheet_.fonts.back().lineHeight <= 0) throw SourceError("line-height must be above 0");
        inFont_ = true;
        visitChildren();
        inFont_ = false;
    }

    void addDrawnGlyph() {
        const auto letters = engine::decodeUtf8(own("char"));
        if (letters.size() != 1) throw SourceError("char must be one character");
        const Box canvas = canvasOf(own("viewBox"));
        // Without an advance the pen moves to the right edge of the viewBox: "5 0 20 30" gives 25,
        // not 20.
        const double advance =
            own("advance").empty() ? canvas.x + canvas.width : ownNumber("advance");
        addGlyph(letters[0], advance, canvas, "");
    }

    void addInstalledGlyphs() {
        engine::FontData& font = sheet_.fonts.back();
        const InstalledFont installed(own("family"), own("weight"), ownNumber("size"),
                                      font.lineHeight);
        const auto letters = lettersIn(own("ranges"));
        for (const char32_t letter : letters) {
            const auto glyph = installed.glyph(letter);
            addGlyph(letter, glyph.advance, glyph.canvas, glyph.markup);
        }
        // The lookup gets this element's letters alone, so a pair split over two glyphs elements
        // is not asked for.
        font.kerning.merge(installed.kerning(letters));
    }

    void addGlyph(char32_t letter, double advance, const Box& canvas, const std::string& markup) {
        engine::FontData& font = sheet_.fonts.back();
        font.glyphs[letter] = {.x = static_cast<float>(canvas.x),
                               .y = static_cast<float>(canvas.y),
                               .advance = static_cast<float>(advance)};
        sheet_.pictures.push_back(draw(font.pictureName(letter), canvas, markup));
        // Replaces whatever pack draw took from data-atlas; a glyph goes with its font.
        sheet_.pictures.back().pack = font.name + ".font";
    }

    // Rebuilds the current element as markup that stands alone. Every step of the path becomes a
    // nested group with that step's attributes, so transforms and paint set further out still
    // apply; the element's children, then `extra`, go into the innermost group.
    Picture draw(const std::string& name, const Box& canvas, const std::string& extra = "") const {
        pugi::xml_document svg;
        auto group = svg.root();
        Expander expander(library_, document_, svg.append_child("defs"));
        for (const Step& step : path_) {
            group = group.append_child("g");
            expander.copyAttributes(step.element, step.scope, group);
            group.remove_attribute("id");  // Equal drawings then share one rendering.
        }
        expander.copyChildren(path_.back().element, path_.back().scope, group);
        if (!extra.empty()) group.append_buffer(extra.data(), extra.size());

        const std::string atlas = inherited("data-atlas");
        const std::string scale = inherited("data-scale");
        Picture picture{.name = name,
                        .file = document_.file(),
                        .canvas = canvas,
                        .painted = withBleed(canvas, inherited("data-bleed")),
                        .scale = scale.empty() ? 1 : Value(scale).number(),
                        .isMask = inherited("data-mask") == "yes",
                        .pack = atlas.empty() ? "" : atlas + ".atlas",
                        .markup = markupOf(svg)};
        if (picture.scale <= 0) throw SourceError("data-scale must be above 0");
        return picture;
    }

    std::string own(const char* attribute) const {
        return interpolate(path_.back().element.attribute(attribute).value(), path_.back().scope);
    }

    float ownNumber(const char* attribute) const {
        return within(attribute,
                      [&] { return static_cast<float>(Value(own(attribute)).number()); });
    }

    // The nearest element that carries the attribute wins, even with an empty value, so
    // data-atlas="" undoes an outer one. The value is interpolated in the scope of the element it
    // stands on, not in that of the current one.
    std::string inherited(const char* attribute) const {
        for (auto step = path_.rbegin(); step != path_.rend(); ++step) {
            if (const auto found = step->element.attribute(attribute)) {
                return interpolate(found.value(), step->scope);
            }
        }
        return "";
    }

    const Document& document_;
    const Library& library_;
    std::vector<Step> path_;
    bool inFont_ = false;
    Sheet sheet_;
};

}  // namespace

Sheet readSheet(const std::filesystem::path& file, const Library& library, std::string_view child) {
    const Document document(file);
    const auto place = file.string() + (child.empty() ? "" : " (" + std::string(child) + ")");
    return within(place, [&] {
        return SheetReader(document, library).read(Scope(library.palettes(), child));
    });
}

}  // namespace bake
