#include "game/core/util/AppFiles.h"

#include <pugixml.hpp>

#include "platform/Files.h"

namespace game {

void readAppFile(Object& owner, const std::string& path,
                 std::function<void(std::optional<std::string>)> onRead) {
    runtime().timers().after(owner, 0, [path, onRead = std::move(onRead)] {
        onRead(platform::readFile(runtime().shell().appDir() + "/" + path));
    });
}

bool parseXml(pugi::xml_document& document, const std::string& text, const std::string& path) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        trace(path + " is not well-formed XML: " + result.description() + " at byte " +
              std::to_string(result.offset));
    }
    return result;
}

}  // namespace game
