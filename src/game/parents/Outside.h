#pragma once

#include <string>

namespace game {

/// Opens a web address in the user's own browser. If it is of any other kind, or the system does
/// not take it, the trace log says so.
void openOutside(const std::string& address);

}  // namespace game
