# Each folder is one target, made of the sources in and below it.

# Adds every folder directly below the calling one that has a CMakeLists.txt.
function(orvanta_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# Headers are included by their path from src/, or from the target's own top folder.
function(orvanta_set_up target visibility)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX MATCH "^[^/]+" top_folder "${folder}")
    target_include_directories(${target} ${visibility}
        "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/${top_folder}")
    target_link_libraries(${target} ${visibility} ${ARGN})
    # Designated initialisers leave fields at their defaults on purpose.
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
        -Wno-missing-field-initializers)
endfunction()

# orvanta_library(<target> <libraries it builds on>...)
function(orvanta_library target)
    add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    orvanta_set_up(${target} PUBLIC ${ARGN})
endfunction()

# orvanta_program(<target> <libraries it builds on>...)
function(orvanta_program target)
    add_executable(${target})
    orvanta_set_up(${target} PRIVATE ${ARGN})
endfunction()

# orvanta_tests(<target> <libraries it builds on>...)
function(orvanta_tests target)
    orvanta_program(${target} GTest::gmock_main ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/test-bin")
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
