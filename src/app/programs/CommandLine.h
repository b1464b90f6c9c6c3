#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Folders.h"
#include "platform/gles/Letterbox.h"

namespace game {

/// The options that every program takes. A program adds its own before it calls `read`.
/// All of it is inline because the parser is slow to compile, and this way each program does so
/// once.
class CommandLine : public CLI::App {
public:
    static constexpr int kBadUsage = 2;

    std::optional<platform::Extent> screen;
    std::string appDir = platform::defaultAppDir();
    std::optional<std::string> storageDir;

    explicit CommandLine(const std::string& description) : CLI::App(description) {
        failure_message(mistake);
        add_option_function<std::string>(
            "--screen", [this](const std::string& text) { screen = screenFrom(text); },
            "Size of the picture in pixels, such as 640x960")
            ->option_text("WxH");
        add_option("--app-dir", appDir, "Folder with the setup file and the assets")
            ->check(CLI::ExistingDirectory)
            ->option_text("DIR");
        add_option("--storage-dir", storageDir, "Folder for downloaded files")->option_text("DIR");
    }

    /// The exit status, if the program is to end here: after the help, or after a mistake.
    std::optional<int> read(int argc, const char* const* argv) {
        try {
            parse(argc, argv);
            return std::nullopt;
        } catch (const CLI::ParseError& error) {
            return exit(error) == 0 ? 0 : kBadUsage;
        }
    }

private:
    static constexpr int kShortestSide = 16;
    static constexpr int kLongestSide = 8192;

    static platform::Extent screenFrom(const std::string& text) {
        std::istringstream in(text);
        platform::Extent size;
        const bool read = in >> size.width && in.get() == 'x' && in >> size.height && in.eof();
        if (!read || std::min(size.width, size.height) < kShortestSide ||
            std::max(size.width, size.height) > kLongestSide) {
            throw CLI::ValidationError("--screen", text + " is not a size like 640x960");
        }
        return size;
    }

    /// What a mistake earns: the mistake in a line of its own, then the help. The parser's own
    /// form opens the line with the name of its error's type, which tells a user nothing.
    static std::string mistake(const CLI::App* app, const CLI::Error& error) {
        std::string told = error.what();
        // A value left out is named as the help names it, rather than by the parser's type
        // ("1 required TEXT:DIR missing").
        for (const CLI::Option* option : app->get_options()) {
            const auto missing = CLI::ArgumentMismatch::TypedAtLeast(
                option->get_name(),
                std::min(option->get_type_size_min(), option->get_items_expected_min()),
                option->get_type_name());
            if (told == missing.what()) {
                told = option->get_name() + " needs a value: " + option->get_option_text();
            }
        }
        return told + '\n' + app->help();
    }
};

}  // namespace game
