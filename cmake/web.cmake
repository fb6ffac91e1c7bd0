# The browser build: build-web/site/ is a folder of static files that any web server can host.
set(SITE ${CMAKE_BINARY_DIR}/site)
set(PAGE ${CMAKE_SOURCE_DIR}/src/app/web)

add_executable(dustmark src/app/web/main.cpp)
target_link_libraries(dustmark PRIVATE app)
set_target_properties(dustmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE} SUFFIX .js)
target_link_options(dustmark PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=256MB
    -lidbfs.js -lopenal
    "SHELL:--pre-js ${PAGE}/data_folder.js"
    # The assets and the typefaces, packed into dustmark.data and unpacked at the root before the game starts.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${FONT_RobotoSlab-Bold.otf}@/fonts/RobotoSlab-Bold.otf"
    "SHELL:--preload-file ${FONT_DejaVuSans-Bold.ttf}@/fonts/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET dustmark APPEND PROPERTY LINK_DEPENDS ${PAGE}/data_folder.js ${packed_assets})

# The page around it, and the icons for a phone's home screen, drawn from the game's own pictures.
set(site_files)
foreach(source index.html page.js page.css manifest.webmanifest icon.svg
        ${CMAKE_SOURCE_DIR}/assets/pictures/startup/sunset.svg)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PAGE})
    cmake_path(GET source FILENAME file)
    add_custom_command(OUTPUT ${SITE}/${file} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SITE}/${file}
        DEPENDS ${source})
    list(APPEND site_files ${SITE}/${file})
endforeach()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 180 192 512)
    add_custom_command(OUTPUT ${SITE}/icon-${size}.png
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${SITE}/icon-${size}.png ${PAGE}/icon.svg
        DEPENDS ${PAGE}/icon.svg)
    list(APPEND site_files ${SITE}/icon-${size}.png)
endforeach()
add_custom_target(site ALL DEPENDS ${site_files})
add_dependencies(dustmark site)

# The test-only page, build-web/playtest/, which is never part of the site: the same game, linked with the same options,
# and a read-only window into it for the browser tests (tools/playtest/web).
set(PLAYTEST_PAGE ${CMAKE_BINARY_DIR}/playtest)
add_executable(playtest_page tools/playtest/web/main.cpp)
target_link_libraries(playtest_page PRIVATE driver)
set_target_properties(playtest_page PROPERTIES OUTPUT_NAME playtest RUNTIME_OUTPUT_DIRECTORY ${PLAYTEST_PAGE} SUFFIX .js)
get_target_property(game_link_options dustmark LINK_OPTIONS)
get_target_property(game_link_depends dustmark LINK_DEPENDS)
target_link_options(playtest_page PRIVATE ${game_link_options} -sEXPORTED_RUNTIME_METHODS=ccall)
set_property(TARGET playtest_page APPEND PROPERTY LINK_DEPENDS ${game_link_depends})
set(playtest_page_files)
foreach(source ${PAGE}/page.js ${PAGE}/page.css ${CMAKE_SOURCE_DIR}/assets/pictures/startup/sunset.svg
        ${CMAKE_SOURCE_DIR}/tools/playtest/web/playtest.html)
    cmake_path(GET source FILENAME file)
    add_custom_command(OUTPUT ${PLAYTEST_PAGE}/${file} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PLAYTEST_PAGE}/${file}
        DEPENDS ${source})
    list(APPEND playtest_page_files ${PLAYTEST_PAGE}/${file})
endforeach()
add_custom_target(playtest_page_files ALL DEPENDS ${playtest_page_files})
add_dependencies(playtest_page playtest_page_files)

# A test-only page, never part of the site: build-web/benchmark/index.html?trial=sniper plays one row of the
# benchmark with the desktop's bots, seed and calendar, linked with the game's own options, and writes its figures to
# the console.
set(BENCHMARK_PAGE ${CMAKE_BINARY_DIR}/benchmark)
add_executable(benchmark_page tools/benchmark/web/main.cpp)
target_link_libraries(benchmark_page PRIVATE trials)
set_target_properties(benchmark_page PROPERTIES OUTPUT_NAME benchmark RUNTIME_OUTPUT_DIRECTORY ${BENCHMARK_PAGE}
    SUFFIX .js)
get_target_property(game_link_options dustmark LINK_OPTIONS)
get_target_property(game_link_depends dustmark LINK_DEPENDS)
target_link_options(benchmark_page PRIVATE ${game_link_options})
set_property(TARGET benchmark_page APPEND PROPERTY LINK_DEPENDS ${game_link_depends})
add_custom_command(OUTPUT ${BENCHMARK_PAGE}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/benchmark/web/index.html ${BENCHMARK_PAGE}/index.html
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/benchmark/web/index.html)
add_custom_target(benchmark_page_files ALL DEPENDS ${BENCHMARK_PAGE}/index.html)
add_dependencies(benchmark_page benchmark_page_files)
