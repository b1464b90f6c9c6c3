/*
 * Stars out known secrets in a text. `add` stores each in several small-letter spellings;
 * `hiddenIn` finds them in a small-letter copy and overwrites the same positions in the original,
 * so `lowerCase` must keep the length.
 */
#include "game/parents/push/Secrets.h"

#include <cctype>
#include <string_view>

#include "platform/Address.h"

namespace game {

namespace {

std::string withBackslashes(const std::string& text, std::string_view before) {
    std::string spelling;
    for (const char letter : text) {
        if (before.find(letter) != before.npos) spelling += '\\';
        spelling += letter;
    }
    return spelling;
}

std::string percentEncoded(const std::string& text) {
    // Small hex digits, because the searched text is lowered too: "%2F" is met as "%2f".
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string spelling;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos) {
            spelling += static_cast<char>(byte);
        } else {
            spelling += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return spelling;
}

}  // namespace

void Secrets::add(const std::string& secret) {
    if (secret.empty()) return;
    const std::string plain = platform::lowerCase(secret);
    // "a/b" is stored as "a/b", "a\/b" and "a%2fb"; the set drops the repeated one.
    spellings_.insert({plain, withBackslashes(plain, "\"\\"), withBackslashes(plain, "\"\\/"),
                       percentEncoded(plain)});
}

std::string Secrets::hiddenIn(const std::string& text) const {
    const std::string lower = platform::lowerCase(text);
    std::string hidden = text;
    for (const std::string& spelling : spellings_) {
        // The search runs on the unstarred copy and moves on by one, so overlaps are found: "aa"
        // in "aaa" hides all three letters.
        for (auto at = lower.find(spelling); at != lower.npos; at = lower.find(spelling, at + 1)) {
            hidden.replace(at, spelling.size(), spelling.size(), '*');
        }
    }
    return hidden;
}

}  // namespace game
