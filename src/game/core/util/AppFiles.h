#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/Engine.h"

namespace pugi {
class xml_document;
}

namespace game {

/// Reads a file of the application folder and reports later, never within the call. If it cannot
/// be read, the callback gets nothing.
void readAppFile(Object& owner, const std::string& path,
                 std::function<void(std::optional<std::string>)> onRead);

/// Parses the text of the file `path`. If it is not well-formed, the trace log says so and where.
bool parseXml(pugi::xml_document& document, const std::string& text, const std::string& path);

}  // namespace game
