#pragma once

#include <string>

namespace platform {

/// Loads NAME.so from the modules' folder, for good. Null if that fails or it lacks the symbol.
void* moduleSymbol(const std::string& name, const char* symbol);

/// A function of a backend that is too costly to load at every start.
template <class Function>
Function* moduleEntry(const std::string& name, const char* symbol) {
    return reinterpret_cast<Function*>(moduleSymbol(name, symbol));
}

}  // namespace platform
