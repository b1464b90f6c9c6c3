/*
 * Reads a description in two passes: Expat decides whether the text is acceptable, then pugixml
 * builds the tree from which the fields are copied. A missing element or attribute is a null
 * pugixml node that reads as empty text, so `parse` rejects a document as a whole but not for a
 * field it lacks. Numeric fields stay text in the result, and `number` converts such text
 * separately.
 */
#include "game/parents/promotion/WebContent.h"

#include <expat.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace game {

namespace {

/// Groups and apps beyond this many are left aside: each app costs two downloads.
constexpr int kMostEntries = 500;

/// A file that declares entities is turned away unread: a few of them can stand for gigabytes.
XML_Error firstFault(const std::string& xml, const char* encoding = nullptr) {
    const XML_Parser parser = XML_ParserCreate(encoding);
    // Handlers receive only the user data, so the parser is made its own, which lets the entity
    // handler stop it.
    XML_SetUserData(parser, parser);
    XML_SetEntityDeclHandler(
        parser, [](void* self, auto...) { XML_StopParser(static_cast<XML_Parser>(self), false); });
    // The final flag makes a document that breaks off early an error. The cast needs a text
    // shorter than 2 GiB.
    XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), true);
    // A parser stopped by the entity handler reports an abort here, so it is refused like any
    // other fault.
    const XML_Error fault = XML_GetErrorCode(parser);
    XML_ParserFree(parser);
    return fault;
}

/// Expat is the judge, since pugixml puts up with much that is not XML.
bool isWellFormed(const std::string& xml) {
    XML_Error fault = firstFault(xml);
    // Expat has few encodings built in. For another declared one, Latin-1 gives every byte a
    // meaning, so the second pass can still judge the markup.
    if (fault == XML_ERROR_UNKNOWN_ENCODING) fault = firstFault(xml, "ISO-8859-1");
    return fault == XML_ERROR_NONE;
}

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
        // Groups and apps share one count: after a first group with 400 apps it stands at 401, so
        // a second group can hold 98.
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
    // Trimming lets an address stand on a line of its own inside its element.
    constexpr auto kOptions = pugi::parse_default | pugi::parse_trim_pcdata;
    pugi::xml_document document;
    if (!isWellFormed(xml) || !document.load_buffer(xml.data(), xml.size(), kOptions)) {
        return std::nullopt;
    }

    const pugi::xml_node root = document.document_element();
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
    // The whole text must be used up: "12.5" is 12.5, but "12px" and " 12" are NaN. "inf" does
    // parse, and the finite test turns it into NaN.
    return error == std::errc() && stop == end && std::isfinite(value) ? value : NAN;
}

}  // namespace game
