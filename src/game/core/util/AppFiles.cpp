/*
 * Reads files from the application folder by way of a timer and parses XML, with a trace line that
 * helps to find a mistake.
 */
#include "game/core/util/AppFiles.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/Files.h"

namespace game {

void readAppFile(Object& owner, const std::string& path,
                 std::function<void(std::optional<std::string>)> onRead) {
    // The path is copied, as the caller's string may be gone when the timer fires.
    runtime().timers().after(owner, 0, [path, onRead = std::move(onRead)] {
        onRead(platform::readFile(runtime().shell().appDir() + "/" + path));
    });
}

bool parseXml(pugi::xml_document& document, const std::string& text, const std::string& path) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        // A line is what a grown-up who edited the file by hand can look for.
        const auto before = text.begin() + std::min<std::ptrdiff_t>(result.offset, text.size());
        const auto line = 1 + std::count(text.begin(), before, '\n');
        trace(path + " is not well-formed XML: " + result.description() + " on line " +
              std::to_string(line));
    }
    return result;
}

}  // namespace game
