#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The web-content description: what a server says about the banner and the more-apps page.
/// Whatever it leaves out reads as empty text.
struct WebContent {
    static constexpr std::size_t kMaxBytes = 1 << 20;

    struct Banner {
        std::string url, width, height;
    };
    struct Featured {
        std::string id, url, button, title, coverHorizontal, coverVertical, icon;
    };
    struct App {
        std::string id, url, title, icon, cover;
    };
    struct Group {
        std::string title;
        std::vector<App> apps;
    };

    /// Nothing if it is not well-formed XML.
    static std::optional<WebContent> parse(const std::string& xml);
    /// Empty text is 0, and text that is not a number is NaN.
    static double number(const std::string& text);

    std::string timestamp;
    Banner minibaner;
    Featured header;
    std::vector<Group> groups;
};

}  // namespace game
