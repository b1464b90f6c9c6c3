#include "platform/Module.h"

#include <dlfcn.h>

#include "platform/Folders.h"

namespace platform {

void* moduleSymbol(const std::string& name, const char* symbol) {
    void* module = dlopen((moduleDir() + "/" + name + ".so").c_str(), RTLD_LAZY);
    return module ? dlsym(module, symbol) : nullptr;
}

}  // namespace platform
