# The rules that turn SVG drawings into a pack's images and its pictures.json.
include_guard(GLOBAL)

# orvanta_add_pack(<pack>)
# Makes <pack>-assets, the target that stands for all of a pack, unless it exists already.
function(orvanta_add_pack pack)
    if(TARGET ${pack}-assets)
        return()
    endif()
    add_custom_target(${pack}-assets ALL)
    if(NOT ORVANTA_BAKING)
        return()
    endif()

    set(index "${ORVANTA_ASSET_DIR}/${pack}/pictures.json")
    set(descriptions "$<TARGET_PROPERTY:${pack}-pictures,DESCRIPTIONS>")
    add_custom_command(OUTPUT "${index}"
        COMMAND orvanta-bake --index "${ORVANTA_ASSET_DIR}/${pack}" "${descriptions}"
        DEPENDS orvanta-bake "${descriptions}"
        COMMENT "Indexing the pictures of ${pack}"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${pack}-pictures DEPENDS "${index}")
    add_dependencies(${pack}-assets ${pack}-pictures)
endfunction()

# orvanta_bake_pictures(<pack> <svg files>...)
# Adds drawings to a pack. It may be called more than once and from any folder. The files may be
# outputs of custom commands in the calling folder.
function(orvanta_bake_pictures pack)
    orvanta_add_pack(${pack})
    if(NOT ORVANTA_BAKING OR NOT ARGN)
        return()
    endif()

    set(work_dir "${PROJECT_BINARY_DIR}/pictures")
    set(descriptions "")
    foreach(drawing IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH drawing)
        cmake_path(GET drawing STEM asset)
        if(asset STREQUAL "parts")
            continue()
        endif()
        set(description "${work_dir}/${pack}/${asset}.json")
        get_property(known TARGET ${pack}-pictures PROPERTY DESCRIPTIONS)
        if(description IN_LIST known)
            message(FATAL_ERROR "${drawing}: the pack ${pack} has two pictures called ${asset}")
        endif()
        # The build already fills every core, so the libraries are kept from starting threads.
        add_custom_command(OUTPUT "${description}"
            COMMAND "${CMAKE_COMMAND}" -E env OMP_NUM_THREADS=1 RAYON_NUM_THREADS=1
                "$<TARGET_FILE:orvanta-bake>" --picture "${drawing}"
                "${PROJECT_SOURCE_DIR}/assets/style.svg" "${ORVANTA_ASSET_DIR}/${pack}"
                "${description}" "${work_dir}/cache"
            DEPENDS orvanta-bake "${drawing}"
            DEPFILE "${description}.d"
            COMMENT "Baking ${pack}/${asset}"
            VERBATIM)
        set_property(TARGET ${pack}-pictures APPEND PROPERTY DESCRIPTIONS "${description}")
        list(APPEND descriptions "${description}")
    endforeach()

    # A rule is only built through a target in its own folder.
    if(descriptions)
        list(GET descriptions 0 first)
        cmake_path(GET first STEM batch)
        add_custom_target(${pack}-pictures-from-${batch} DEPENDS ${descriptions})
        add_dependencies(${pack}-pictures ${pack}-pictures-from-${batch})
    endif()
endfunction()
