#include "host/sdl/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace orvanta {

void keepLibrariesForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t /*size*/, void* /*data*/) {
            // Opening a loaded library again with these flags only marks it as never to unload.
            if (library->dlpi_name != nullptr && library->dlpi_name[0] == '/') {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace orvanta
