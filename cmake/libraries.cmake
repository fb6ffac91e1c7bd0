# Third-party libraries. Only the engine links the backends; `common_libraries` may appear in any header.
# A browser build finds the same libraries, built for the web by scripts/web_libraries.sh; the compiler brings its
# own OpenGL ES (as WebGL 2) and OpenAL (on Web Audio), and the desktop's tools and tests are not built there.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
if(EMSCRIPTEN)
    pkg_check_modules(BACKENDS REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 bullet nettle)
else()
    find_package(CLI11 REQUIRED)
    find_package(GTest REQUIRED)
    pkg_check_modules(BACKENDS REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 glesv2 bullet openal nettle libcurl)
endif()
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)
target_include_directories(common_libraries INTERFACE ${CMAKE_SOURCE_DIR}/src)

add_library(backend_libraries INTERFACE)
target_link_libraries(backend_libraries INTERFACE PkgConfig::BACKENDS ${RECAST} ${DETOUR})

set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
