#pragma once

#include <functional>
#include <memory>

namespace game {

class Edition;

/// Opens the window that the command line asks for and plays an edition in it until the game exits.
/// Returns the program's exit status.
int launch(int argc, const char* const* argv,
           const std::function<std::unique_ptr<Edition>()>& makeEdition);

}  // namespace game
