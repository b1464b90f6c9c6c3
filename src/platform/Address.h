#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether it is an http or https address with a host. The game goes to no other kind.
bool isWebAddress(std::string_view address);

/// The host of a web address in small letters, without user name or port. Empty for any other.
std::string hostOf(std::string_view address);

/// Changes A to Z only, whatever the locale.
std::string lowerCase(std::string_view text);

/// Whether it holds a line break or any other control character.
bool hasControls(std::string_view text);

}  // namespace platform
