#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Reads the setup file: flat XML whose element names are the keys.
class SetupProxy {
public:
    /// Starts reading `path` in the application folder; the result comes later. A file that is not
    /// well-formed XML counts as one that cannot be read, with a line in the trace log that says
    /// where. `onError` gets what went wrong once the fallback has failed too.
    static void init(std::string path = "setup.xml", std::function<void()> onComplete = {},
                     std::function<void(const std::string&)> onError = {});
    /// The file to try, once, if the first cannot be read or parsed.
    static void setAlternativeXml(std::string path);

    /// True once a setup file has been read and parsed.
    static bool loaded();
    /// Nothing while no file has been read; empty for a key that the file lacks.
    static std::optional<std::string> getString(std::string_view key);
};

}  // namespace game
