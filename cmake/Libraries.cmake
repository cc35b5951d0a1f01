# The header-only libraries are linked into a folder of their own, because the browser build must
# not see the rest of the system's headers.
set(header_dir "${PROJECT_BINARY_DIR}/third-party")
file(MAKE_DIRECTORY "${header_dir}")
foreach(header nlohmann/json.hpp stb/stb_image.h)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_ROOT ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK "${${library}_ROOT}/${library}" "${header_dir}/${library}" SYMBOLIC)
endforeach()

add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE "${header_dir}")

# stb ships as headers; each needs one file that compiles its body.
add_library(stb STATIC)
target_include_directories(stb SYSTEM PUBLIC "${header_dir}")
target_compile_options(stb PRIVATE -O2 -w)
function(orvanta_add_stb header prelude)
    set(source "${PROJECT_BINARY_DIR}/stb/${header}.c")
    file(CONFIGURE OUTPUT "${source}" CONTENT "${prelude}\n#include <stb/${header}.h>\n")
    target_sources(stb PRIVATE "${source}")
endfunction()
# A JPEG that leaves out a table makes the decoder read it all the same, so its memory starts zeroed.
orvanta_add_stb(stb_image "#define STB_IMAGE_IMPLEMENTATION
#define STBI_MALLOC(size) calloc(1, size)
#define STBI_REALLOC realloc
#define STBI_FREE free
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MAX_DIMENSIONS 4096")
orvanta_add_stb(stb_image_write "#define STB_IMAGE_WRITE_IMPLEMENTATION")
orvanta_add_stb(stb_truetype "#define STB_TRUETYPE_IMPLEMENTATION")
orvanta_add_stb(stb_vorbis "")
