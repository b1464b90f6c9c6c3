#include "game/parents/promotion/WebContent.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace game {

namespace {

/// Groups and apps beyond this many are left aside: each app costs two downloads.
constexpr int kMostEntries = 500;

WebContent::Featured readFeatured(pugi::xml_node header) {
    return {.id = header.attribute("id").value(),
            .url = header.child_value("url"),
            .button = header.child_value("button"),
            .title = header.child_value("title"),
            .coverHorizontal = header.child_value("cover_horizontal"),
            .coverVertical = header.child_value("cover_vertical"),
            .icon = header.child_value("icon")};
}

std::vector<WebContent::Group> readGroups(pugi::xml_node moreApps) {
    std::vector<WebContent::Group> groups;
    int entries = 0;
    for (const pugi::xml_node apps : moreApps.children("apps")) {
        if (++entries > kMostEntries) break;
        groups.push_back({.title = apps.attribute("title").value()});
        for (const pugi::xml_node app : apps.children("app")) {
            if (++entries > kMostEntries) break;
            groups.back().apps.push_back({.id = app.attribute("id").value(),
                                          .url = app.child_value("url"),
                                          .title = app.child_value("title"),
                                          .icon = app.child_value("icon"),
                                          .cover = app.child_value("cover")});
        }
    }
    return groups;
}

}  // namespace

std::optional<WebContent> WebContent::parse(const std::string& xml) {
    // As a fragment, since otherwise the parser would drop text around the root without a word.
    constexpr auto kOptions = pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_fragment;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions)) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    if (!root || document.first_child() != document.last_child()) return std::nullopt;

    const pugi::xml_node banner = root.child("minibaner");
    return WebContent{.timestamp = root.child_value("timestamp"),
                      .minibaner = {.url = banner.child_value(),
                                    .width = banner.attribute("width").value(),
                                    .height = banner.attribute("height").value()},
                      .header = readFeatured(root.child("more_apps").child("header")),
                      .groups = readGroups(root.child("more_apps"))};
}

double WebContent::number(const std::string& text) {
    if (text.empty()) return 0;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? value : NAN;
}

}  // namespace game
