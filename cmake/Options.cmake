option(ORVANTA_DEVELOPMENT "Build the tests and the development tools" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Where the baked packs go. The programs look for them in ../assets, seen from their own folder.
set(ORVANTA_ASSET_DIR "${PROJECT_BINARY_DIR}/assets")

# A build can borrow the packs of another. One for the browser has to, as it cannot run the bakers.
set(ORVANTA_BAKED_ASSETS "" CACHE PATH "Another build's assets folder, to use instead of baking")
if(ORVANTA_BAKED_ASSETS OR EMSCRIPTEN)
    set(ORVANTA_BAKING OFF)
else()
    set(ORVANTA_BAKING ON)
endif()

# No fused multiply-add, so that a seed plays out the same on every processor.
add_compile_options(-ffp-contract=off)

if(EMSCRIPTEN)
    add_link_options(-sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB)
endif()
