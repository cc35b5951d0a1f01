# The static files that make the game a web page.
include_guard(GLOBAL)

set(ORVANTA_SITE_DIR "${PROJECT_BINARY_DIR}/web" CACHE PATH "Where the web page goes")

# orvanta_site(<target> <program> <folder>)
# Makes a target that gathers the page, the program and the railway game's assets in the folder.
function(orvanta_site target program folder)
    add_custom_target(${target} ALL
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DASSETS=${ORVANTA_ASSET_DIR}"
            "-DPROGRAM=$<TARGET_FILE_DIR:${program}>/$<TARGET_FILE_BASE_NAME:${program}>"
            "-DSITE=${folder}" -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GatherSite.cmake"
        COMMENT "Gathering ${folder}"
        VERBATIM)
    add_dependencies(${target} ${program})
endfunction()
