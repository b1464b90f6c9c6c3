/*
 * Runs one of three subcommands: a preview of a sheet, the baked assets, or resources as C++
 * source. The options are bound to local variables, and app.parse fills them before it runs the
 * chosen callback, so the baking itself happens inside the try block.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "art/Bake.h"
#include "art/Preview.h"

namespace {

namespace fs = std::filesystem;

/// The art folder that `sheet` lies in; for a sheet kept elsewhere, the working directory's.
fs::path artFolderFor(const fs::path& sheet) {
    for (const fs::path& start : {fs::absolute(sheet), fs::current_path()}) {
        // For /work/art/ui/menu.svg the climb goes from the file up to /work, where art/palettes
        // is found, and yields /work/art. has_relative_path turns false at the filesystem root,
        // which ends the loop.
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
            if (fs::is_directory(folder / "art/palettes")) return folder / "art";
        }
    }
    return "art";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes the sheets under art/ into what the game loads.");
    // Exactly one subcommand must be given, which is why two of them can share `art` and `output`.
    app.require_subcommand(1);

    fs::path sheet, png;
    std::string child = "girl";
    double zoom = 1;
    auto* preview = app.add_subcommand("preview", "Draw every picture and animation of a sheet");
    preview->add_option("sheet", sheet)->required()->check(CLI::ExistingFile);
    preview->add_option("png", png)->required();
    preview->add_option("--child", child, "Whose palette: girl, boy or afro");
    preview->add_option("--zoom", zoom, "Pixels to the picture pixel")->check(CLI::PositiveNumber);
    preview->callback([&] {
        const bake::Library library(artFolderFor(sheet));
        bake::writePreview(bake::readSheet(sheet, library, child), zoom, png);
    });

    fs::path art, output, cache, particles;
    std::string version;
    auto* assets = app.add_subcommand("assets", "Bake the atlases, fonts and armatures");
    assets->add_option("art", art)->required();
    assets->add_option("assets", output)->required();
    assets->add_option("--cache", cache, "Where baked pictures are kept")->required();
    assets->add_option("--bake-version", version, "Sets what is cached apart from other bakes");
    assets->callback([&] {
        const char* shared = std::getenv("GETWELL_BAKE_CACHE");
        // A shared cache named by the environment wins over --cache, which must be given all the
        // same. An empty variable counts as unset.
        if (shared && *shared) cache = fs::path(shared) / "art";
        bake::bakeAssets(art, output, bake::Cache(cache, version));
    });

    auto* resources = app.add_subcommand("resources", "Turn hit masks and particles into C++");
    resources->add_option("art", art)->required();
    resources->add_option("particles", particles)->required();
    resources->add_option("source", output)->required();
    resources->callback([&] { bake::bakeResources(art, particles, output); });

    try {
        // Errors thrown by a callback surface here too. ParseError needs the first handler because
        // it is itself a std::exception; it also carries --help, for which exit prints the text
        // and returns 0.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
