/*
 * Tunes glibc's malloc with thresholds that are high at first and low later, over a single arena
 * throughout.
 */
#include "host/desktop/HeapPolicy.h"

#include <malloc.h>

namespace orvanta {

void reuseFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    malloc_trim(0);
#endif
}

}  // namespace orvanta
