#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The device's remote notifications. This base stands for a device that has none, such as a
/// desktop; a port that has them derives from it.
class Notifier {
public:
    struct Token {
        std::string value;
    };
    struct Notification {
        std::string kind;
        std::vector<std::pair<std::string, std::string>> payload;
    };
    struct Status {
        std::string level;
        std::string code;
    };
    using Report = std::variant<Token, Notification, Status>;

    virtual ~Notifier() = default;

    virtual std::vector<std::string> supportedStyles() const { return {}; }
    virtual void subscribe(const std::vector<std::string>& /*preferredStyles*/) {}
    /// The oldest report not yet handed out.
    virtual std::optional<Report> nextReport() { return std::nullopt; }
};

}  // namespace platform
