/*
 * Picks the host out of a web address by cutting away the parts around it in turn; an empty result
 * also serves as the answer of `isWebAddress`.
 */
#include "platform/Address.h"

#include <algorithm>

namespace platform {

bool isWebAddress(std::string_view address) {
    return !hostOf(address).empty();
}

std::string hostOf(std::string_view address) {
    std::string host = lowerCase(address);
    if (hasControls(host) || !(host.starts_with("http://") || host.starts_with("https://"))) {
        return {};
    }
    host.erase(0, host.find("//") + 2);
    // The path goes first, so that an @ or colon in it is not taken for a user name or port.
    host = host.substr(0, host.find_first_of("/\\?#"));
    if (const auto user = host.rfind('@'); user != std::string::npos) host.erase(0, user + 1);
    // A bracketed IPv6 host has colons of its own, so the search for the port starts at its
    // closing bracket.
    host = host.substr(0, host.find(':', host.starts_with('[') ? host.find(']') : 0));
    if (host.ends_with('.')) host.pop_back();
    return host;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

bool hasControls(std::string_view text) {
    // As a signed char, a byte from 0x80 up would be negative and pass for a control.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

}  // namespace platform
