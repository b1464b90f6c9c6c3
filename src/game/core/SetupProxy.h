#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Reads the setup file: flat XML whose element names are the keys.
class SetupProxy {
public:
    /// Starts reading `path` in the application folder; the result comes later. `onError` gets what
    /// went wrong once the fallback has failed too. For a file that is read but is not well-formed,
    /// the trace log gets a line and neither callback runs.
    static void init(std::string path = "setup.xml", std::function<void()> onComplete = {},
                     std::function<void(const std::string&)> onError = {});
    /// The file to try, once, if the first cannot be read.
    static void setAlternativeXml(std::string path);

    static bool loaded();
    /// Nothing while no file has been read; empty for a key that the file lacks.
    static std::optional<std::string> getString(std::string_view key);
};

}  // namespace game
