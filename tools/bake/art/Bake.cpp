/*
 * Turns the art folder into what the game loads and what is compiled into it. Both entry points
 * start from the catalogue. bakeAssets builds the packs in parallel through the cache, then
 * deletes baked files that the catalogue no longer lists. bakeResources writes one C++ source with
 * three tables: hit masks, particle settings and the names of the baked files.
 */
#include "art/Bake.h"

#include <cmath>
#include <sstream>

#include "art/Canvas.h"
#include "art/Catalogue.h"
#include "art/Files.h"
#include "art/PackBuilder.h"
#include "art/Parallel.h"
#include "art/SourceError.h"
#include "engine/formats/EmitterSettings.h"
#include "engine/formats/Pack.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// One row of a generated table. Only masks have a size, and baked files have just a name.
struct Resource {
    std::string name, bytes;
    int width = 0, height = 0;
};

Resource maskOf(Picture picture) {
    // The picture is a copy, so widening its painted area to the full canvas leaves the catalogue
    // alone.
    picture.painted = picture.canvas;
    const Bitmap bitmap = render(picture, static_cast<int>(std::ceil(picture.canvas.width)),
                                 static_cast<int>(std::ceil(picture.canvas.height)));
    std::string bits((bitmap.texels.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bitmap.texels.size(); ++i) {
        // One bit for each texel that is at least half opaque, lowest bit first, with no padding
        // between rows: texel 10 is bit 2 of byte 1.
        if (bitmap.texels[i][3] >= 128) bits[i / 8] |= static_cast<char>(1 << i % 8);
    }
    return {picture.name, bits, bitmap.width, bitmap.height};
}

Resource particlesOf(const fs::path& file) {
    const std::string text = readFile(file).value();
    try {
        // Parsed only to catch errors during the bake; the text itself is what gets stored.
        engine::parseEmitterSettings(text);
    } catch (const engine::FormatError& error) {
        throw SourceError(file.string() + ": " + error.what());
    }
    return {file.stem().string(), text};
}

void writeTable(std::ostream& out, std::string_view function, const std::vector<Resource>& table) {
    constexpr size_t kBytesInLine = 24;
    out << "\nstd::span<const Resource> " << function << "() {\n"
        << "    static constexpr std::array<Resource, " << table.size() << "> kTable{{\n";
    for (const auto& [name, bytes, width, height] : table) {
        out << "        {" << std::quoted(name) << ", {\"" << std::oct;
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Closes the literal and opens another on the next line; the compiler joins them
            // again.
            if (i % kBytesInLine == 0) out << "\"\n\"";
            // Masking keeps a negative char within 0 to 255, which fits the three digits an octal
            // escape may have. A backslash or quote follows each one, so no digit can run into the
            // next.
            out << '\\' << (bytes[i] & 0xFF);
        }
        out << std::dec << "\", " << bytes.size() << "}, " << width << ", " << height << "},\n";
    }
    out << "    }};\n    return kTable;\n}\n";
}

}  // namespace

void bakeAssets(const fs::path& art, const fs::path& assets, const Cache& cache) {
    const Catalogue catalogue = readCatalogue(art);
    inParallel(catalogue.outputs.size(), [&](size_t i) {
        const auto& [file, output] = *std::next(catalogue.outputs.begin(), static_cast<long>(i));
        writeFile(assets / file, buildPack(output.contents, output.folder, cache));
    });
    // Comes after the writing, and compares paths relative to `assets` because the catalogue's
    // keys are.
    for (const auto folder : kBakedFolders) {
        for (const auto& file : filesUnder(assets / folder, "")) {
            if (!catalogue.outputs.contains(file.lexically_relative(assets))) fs::remove(file);
        }
    }
    // Comes last, when the entries used by this run have fresh times and so are the last to be
    // dropped.
    cache.prune();
}

void bakeResources(const fs::path& art, const fs::path& particles, const fs::path& source) {
    const Catalogue catalogue = readCatalogue(art);
    std::vector<Resource> masks, configurations, files;
    for (const auto& [file, output] : catalogue.outputs) files.push_back({file.string()});
    for (const Picture& picture : catalogue.masks) masks.push_back(maskOf(picture));
    for (const auto& file : filesUnder(particles, ".txt"))
        configurations.push_back(particlesOf(file));

    std::ostringstream out;
    out << "// Written by getwell-bake-art.\n#include <array>\n\n"
        << "#include \"engine/formats/Resources.h\"\n\nnamespace engine {\n";
    writeTable(out, "compiledMasks", masks);
    writeTable(out, "compiledParticles", configurations);
    writeTable(out, "bakedFiles", files);
    out << "\n}  // namespace engine\n";
    writeFile(source, out.str());
}

}  // namespace bake
