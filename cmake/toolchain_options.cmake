# Compiler and linker settings for every target.
option(DUSTMARK_QUICK "Leave the rules, scenes and tests unoptimised, which compiles much faster" OFF)
option(DUSTMARK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports both falsely inside optimised standard strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
# The same seed must give the same game on every processor.
add_compile_options(-ffp-contract=off)

if(DUSTMARK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The sanitizers miss an index that stays within a vector's spare capacity, and an empty optional.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

# The sources of the other platform are left out: see add_layer.
if(EMSCRIPTEN)
    set(DUSTMARK_OTHER_PLATFORM desktop)
    # The engine's errors are exceptions, which the browsers run natively.
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
    # The web compiler's standard library lacks a little of C++20, which these headers make up for.
    add_compile_options(-isystem ${CMAKE_SOURCE_DIR}/src/engine/compat
        "SHELL:-include ${CMAKE_SOURCE_DIR}/src/engine/compat/standard_library.h"
        -Wno-deprecated-experimental-coroutine)
else()
    set(DUSTMARK_OTHER_PLATFORM web)
endif()
