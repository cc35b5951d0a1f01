#pragma once

#include "runtime/platform/Request.h"

namespace orvanta {

/// The system's web browser or store app. `Links` has checked every request that arrives here.
class Browser {
public:
    virtual ~Browser() = default;

    /// Opens a new window. The address of a GET already holds its fields.
    virtual void open(const Request& request) = 0;
};

}  // namespace orvanta
