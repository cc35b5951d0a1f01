#pragma once

#include "runtime/platform/AssetSource.h"
#include "runtime/platform/Browser.h"
#include "runtime/platform/Clipboard.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/Loader.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/ScriptBridge.h"
#include "runtime/platform/Storage.h"

namespace orvanta {

/// What a host provides. All of it outlives the runtime.
struct Platform {
    Clock& clock;
    Log& log;
    AssetSource& assets;
    Browser& browser;
    Loader& loader;
    Storage& storage;
    ScriptBridge& bridge;
    Device& device;
    Clipboard& clipboard;
};

}  // namespace orvanta
