# The licence notices of the fonts, instrument samples and libraries that end up in a built game.
include_guard(GLOBAL)

# orvanta_write_notices(<file> <further packages>...)
# Joins the copyright files that Debian ships with those packages.
function(orvanta_write_notices file)
    set(text "Orvanta contains material from the following packages, under these terms.\n")
    foreach(package fonts-comic-neue fonts-courier-prime musescore-general-soundfont-small
            libstb-dev nlohmann-json3-dev libsdl2-dev ${ARGN})
        set(copyright "/usr/share/doc/${package}/copyright")
        if(NOT EXISTS "${copyright}")
            message(WARNING "${copyright} is missing: add its notice before passing the game on")
            continue()
        endif()
        file(READ "${copyright}" notice)
        string(APPEND text "\n======== ${package} ========\n\n${notice}")
    endforeach()
    file(WRITE "${file}" "${text}")
endfunction()
