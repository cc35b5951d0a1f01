# The script behind orvanta_site. Besides copying, it writes files.json, which tells the page the
# size of each download and which of them the first screen needs.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Notices.cmake")

set(pack railway)
# The pictures of the first screen. One that is left out here makes that screen wait a second time.
set(opening_pictures OpenScreen GUI)

# Sets `result` to the image files of a picture and of all the pictures in it.
function(images_of picture result)
    string(JSON tree GET "${index}" ${picture})
    string(REGEX MATCHALL "images/[^\"]+" images "${tree}")
    string(REGEX MATCHALL "\"asset\" : \"[^\"]+" instances "${tree}")
    list(TRANSFORM instances REPLACE ".*\"" "")
    foreach(instance IN LISTS instances)
        images_of(${instance} inner)
        list(APPEND images ${inner})
    endforeach()
    set(${result} ${images} PARENT_SCOPE)
endfunction()

# All goes but the settings, which are the publisher's.
file(GLOB stale "${SITE}/*")
list(REMOVE_ITEM stale "${SITE}/settings.json")
if(stale)
    file(REMOVE_RECURSE ${stale})
endif()

file(COPY "${SOURCE}/src/apps/web/page/" DESTINATION "${SITE}")
file(COPY "${ASSETS}/fonts" "${ASSETS}/${pack}" DESTINATION "${SITE}/assets")
file(COPY_FILE "${PROGRAM}.js" "${SITE}/orvanta.js")
file(COPY_FILE "${PROGRAM}.wasm" "${SITE}/orvanta.wasm")
orvanta_write_notices("${SITE}/NOTICES.txt" emscripten)
if(NOT EXISTS "${SITE}/settings.json")
    file(WRITE "${SITE}/settings.json" "{}\n")
endif()

file(GLOB opening RELATIVE "${SITE}" "${SITE}/assets/fonts/*" "${SITE}/assets/${pack}/*.json")
list(APPEND opening orvanta.wasm)
file(READ "${ASSETS}/${pack}/pictures.json" index)
foreach(picture IN LISTS opening_pictures)
    images_of(${picture} images)
    list(TRANSFORM images PREPEND "assets/${pack}/")
    list(APPEND opening ${images})
endforeach()

file(GLOB_RECURSE downloads RELATIVE "${SITE}" "${SITE}/assets/*")
set(entries "")
foreach(path orvanta.wasm ${downloads})
    file(SIZE "${SITE}/${path}" size)
    set(flag "")
    if(path IN_LIST opening)
        set(flag ", \"opening\": true")
    endif()
    list(APPEND entries "{\"path\": \"${path}\", \"size\": ${size}${flag}}")
endforeach()
list(JOIN entries ",\n" entries)
file(WRITE "${SITE}/files.json" "[\n${entries}\n]\n")
