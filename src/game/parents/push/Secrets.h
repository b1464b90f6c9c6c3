#pragma once

#include <set>
#include <string>

namespace game {

/// Texts that must not reach a log, even when somebody else's words repeat them.
class Secrets {
public:
    void add(const std::string& secret);

    /// The text with stars for every secret in it, in either case, also as JSON or an address
    /// would spell it.
    std::string hiddenIn(const std::string& text) const;

private:
    std::set<std::string> spellings_;  ///< in small letters
};

}  // namespace game
