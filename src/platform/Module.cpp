#include "platform/Module.h"

#include <dlfcn.h>

#include "platform/Folders.h"

#ifdef __SANITIZE_ADDRESS__
/// GCC 12's leak check now and then crashes on the thread-local data of a library loaded late.
extern "C" [[gnu::weak]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace platform {

void* moduleSymbol(const std::string& name, const char* symbol) {
    void* module = dlopen((moduleDir() + "/" + name + ".so").c_str(), RTLD_LAZY);
    return module ? dlsym(module, symbol) : nullptr;
}

}  // namespace platform
