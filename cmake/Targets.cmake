# Each folder is one target, made of the sources in and below it.

function(orvanta_set_up target visibility)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} ${visibility} "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} ${visibility} ${ARGN})
    orvanta_warnings(${target})
endfunction()

# Designated initialisers leave fields at their defaults on purpose.
function(orvanta_warnings target)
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
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/test-bin")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
