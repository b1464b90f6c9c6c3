// getwell-bake-sound: turns the recipes and scores in sound/ into the game's WAV files.

#include <cstdlib>
#include <iostream>

#include "Bakery.h"

// Exits with 0 when everything was baked, 1 when a recipe or the setup failed and 2 for a wrong
// call.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: getwell-bake-sound SOURCES OUTPUT CACHE\n"
                     "The folder in GETWELL_BAKE_CACHE, if set, is used in place of CACHE.\n";
        return 2;
    }
    const char* shared = std::getenv("GETWELL_BAKE_CACHE");
    // An empty variable counts as unset. The CACHE argument is required even when the variable
    // replaces it.
    const std::filesystem::path cache =
        shared && *shared ? std::filesystem::path(shared) / "sound" : argv[3];
    try {
        const bake::Cookbook book(argv[1]);
        // Failures that bakeAll() collects are printed together; an exception ends the run at
        // once.
        const std::vector<std::string> errors = bake::Bakery(book, argv[2], cache).bakeAll();
        for (const std::string& error : errors) std::cerr << error << '\n';
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
