/*
 * Reads the sheets of the art folders and sorts their fonts, armatures, pictures and masks by the
 * output they go to. readCatalogue() lists the files in a fixed order, parses them in parallel,
 * then hands them one by one to a Sorter, which moves the contents out of the sheets and throws
 * when two names clash.
 */
#include "art/Catalogue.h"

#include "art/Files.h"
#include "art/Parallel.h"
#include "art/SourceError.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// When a folder's pictures can be asked for. Those of one moment need different names.
enum Moment : unsigned { Menu = 1, Girl = 2, Boy = 4, Afro = 8, Always = 15, Armatures = 16 };

struct Folder {
    std::string_view sources;
    std::string_view child;
    std::string_view output;  ///< Other atlases and fonts of the folder go beside this.
    unsigned moments = Always;
};

// The child folder is listed three times and so read three times, with a different child each
// time. Its pictures may repeat a name across the three, since Girl & Boy is 2 & 4, which is 0.
constexpr Folder kFolders[] = {
    {"shell", "", "textures/1x/shell/shell.atlas"},
    {"menu", "", "textures/1x/menu/children_backs.atlas", Menu},
    {"common", "", "textures/1x/common/tools.atlas"},
    {"child", "girl", "textures/1x/child1/children_parts1.atlas", Girl},
    {"child", "boy", "textures/1x/child2/children_parts2.atlas", Boy},
    {"child", "afro", "textures/1x/child3/children_parts3.atlas", Afro},
    {"fonts", "", "fonts/1x/LCD.font"},
    {"armatures", "", "swf/exp.png", Armatures},
};

struct Source {
    const Folder* folder;
    fs::path file;
    Sheet sheet;
};

class Sorter {
public:
    explicit Sorter(const fs::path& artFolder) : artFolder_(artFolder) {
        // The game asks for these by name, so they are there even while nothing is drawn.
        for (const Folder& folder : kFolders) outputAt(folder.output, folder);
    }

    void add(Source& source) {
        const Folder& folder = *source.folder;
        const auto beside = [&](const std::string& file) {
            return fs::path(folder.output).replace_filename(file);
        };
        for (auto& font : source.sheet.fonts) {
            // Fonts and armatures are claimed for Always, whatever their folder, so two fonts or
            // two armatures can never share a name.
            claim("font '" + font.name + "'", source, Always);
            outputAt(beside(font.name + ".font"), folder).fonts.push_back(std::move(font));
        }
        for (auto& armature : source.sheet.armatures) {
            claim("armature '" + armature.name + "'", source, Always);
            outputAt(folder.output, folder).armatures.push_back(std::move(armature));
        }
        for (Picture& picture : source.sheet.pictures) {
            if (picture.isMask) {
                addMask(picture, source);
                continue;
            }
            claim("picture '" + picture.name + "'", source, folder.moments);
            // A pack sends the picture to a file beside the folder's own: with pack a.atlas,
            // shell/shell.atlas becomes shell/a.atlas.
            const fs::path file = picture.pack.empty() ? folder.output : beside(picture.pack);
            outputAt(file, folder).pictures.push_back(std::move(picture));
        }
    }

    Catalogue catalogue;

private:
    struct Claim {
        fs::path file;
        unsigned moments;
    };

    void addMask(const Picture& picture, const Source& source) {
        // Folders marked Always pass too, as 15 & 3 is 3, while Boy (4), Afro (8) and Armatures
        // (16) give 0.
        if (!(source.folder->moments & (Menu | Girl))) return;  // The children share the girl's.
        claim("mask '" + picture.name + "'", source, Always);
        catalogue.masks.push_back(picture);
    }

    // Throws if an earlier claim on the name shares a moment with the new one. Always is 15, so it
    // clashes with Girl but not with Armatures, which is 16.
    void claim(const std::string& name, const Source& source, unsigned moments) {
        for (const Claim& earlier : claims_[name]) {
            if (earlier.moments & moments) {
                throw SourceError(source.file.string() + ": " + name + " is already in " +
                                  earlier.file.string());
            }
        }
        claims_[name].push_back({source.file, moments});
    }

    // Creates the output on first use. A map does not move its entries, so the reference stays
    // good while others are added.
    Sheet& outputAt(const fs::path& file, const Folder& folder) {
        Catalogue::Output& output = catalogue.outputs[file];
        output.folder = artFolder_ / folder.sources;
        return output.contents;
    }

    fs::path artFolder_;
    std::map<std::string, std::vector<Claim>> claims_;
};

}  // namespace

Catalogue readCatalogue(const fs::path& artFolder) {
    const Library library(artFolder);
    std::vector<Source> sources;
    for (const Folder& folder : kFolders) {
        for (const auto& file : filesUnder(artFolder / folder.sources, ".svg")) {
            sources.push_back({&folder, file});
        }
    }
    // Each task fills just its own slot and the vector no longer grows, so it needs no lock. The
    // order of the sources does not depend on which task ends first.
    inParallel(sources.size(), [&](size_t i) {
        sources[i].sheet = readSheet(sources[i].file, library, sources[i].folder->child);
    });
    Sorter sorter(artFolder);
    for (Source& source : sources) sorter.add(source);
    return std::move(sorter.catalogue);
}

}  // namespace bake
