#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Node.h"

namespace orvanta::bake {

/// The tree of display objects that a drawing lays down, by the rules in assets/README.md.
/// Groups without a name leave no trace in it, so a named child and a frame always lie directly
/// in the clip that they belong to. Throws on a malformed mark.
Node layOut(const Drawing& drawing);

}  // namespace orvanta::bake
