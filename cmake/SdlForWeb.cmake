# SDL for the browser, compiled from the source that scripts/web.sh fetches. SDL's own CMake files
# spend minutes probing a platform that never changes, so only its ready-made header is used.
set(ORVANTA_SDL_SOURCE "" CACHE PATH "The source tree of SDL 2")
if(NOT EXISTS "${ORVANTA_SDL_SOURCE}/include/SDL_config_emscripten.h")
    message(FATAL_ERROR "No source of SDL in '${ORVANTA_SDL_SOURCE}'; ./play --web fetches it")
endif()

set(patterns
    . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo events file loadso/dummy render
    render/opengles2 stdlib thread thread/generic timer timer/unix video video/emscripten)
list(TRANSFORM patterns REPLACE ".+" "${ORVANTA_SDL_SOURCE}/src/\\0/*.c")
file(GLOB sources ${patterns})

add_library(sdl STATIC ${sources} "${ORVANTA_SDL_SOURCE}/src/loadso/dlopen/SDL_sysloadso.c")
add_library(SDL2::SDL2 ALIAS sdl)
target_include_directories(sdl SYSTEM PUBLIC "${ORVANTA_SDL_SOURCE}/include")
target_compile_options(sdl PRIVATE -w)
# Without the software renderer, its blitters, joysticks and sensors.
target_compile_definitions(sdl PRIVATE
    SDL_LEAN_AND_MEAN=1 SDL_JOYSTICK_DISABLED=1 SDL_SENSOR_DISABLED=1)

# What SDL's audio calls in JavaScript. The list is a file because CMake garbles a "$" in an option.
set(functions "${CMAKE_CURRENT_BINARY_DIR}/sdl-functions.json")
file(CONFIGURE OUTPUT "${functions}" CONTENT [=[["$autoResumeAudioContext", "$dynCall"]]=] @ONLY)
target_link_options(sdl INTERFACE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${functions}")
