#pragma once

namespace orvanta {

// Hints to glibc's allocator. With another C library they do nothing.

/// For the start. Fresh pages from the system are slow, so what decoding the first screen frees on
/// one thread is kept for the graphics driver on the other.
void reuseFreedMemory();

/// For all the time after. The holes that pictures leave in the heap would add up to tens of
/// megabytes, so large blocks go straight back to the system.
void returnFreedMemory();

}  // namespace orvanta
