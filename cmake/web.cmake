# The browser build: build-web/site/ is a folder of static files that any web server can host.
set(SITE ${CMAKE_BINARY_DIR}/site)
set(PAGE ${CMAKE_SOURCE_DIR}/src/app/web)

# The typefaces, cut to what the game draws: the letters of its seven languages with their punctuation, currency signs,
# arrows and shapes, and every character of the texts and nicknames that it ships; unhinted, as the game draws them,
# and without the tables for shaping, which it does not do.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(characters U+0020-007E,U+00A0-017F,U+0400-045F,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+25A0-25FF)
set(shipped_texts ${CMAKE_SOURCE_DIR}/assets/json/LocalisationNoAds.json ${CMAKE_SOURCE_DIR}/assets/json/nicknames.json)
list(TRANSFORM shipped_texts PREPEND --text-file= OUTPUT_VARIABLE text_options)
set(cut_fonts)
foreach(font RobotoSlab-Bold.otf DejaVuSans-Bold.ttf)
    set(cut ${CMAKE_BINARY_DIR}/cut-fonts/${font})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${PYFTSUBSET} ${FONT_${font}} --unicodes=${characters} ${text_options} --no-hinting --layout-features=
            --drop-tables+=FFTM --output-file=${cut}
        DEPENDS ${FONT_${font}} ${shipped_texts})
    list(APPEND cut_fonts ${cut})
endforeach()
add_custom_target(cut_fonts DEPENDS ${cut_fonts})

add_executable(dustmark src/app/web/main.cpp)
target_link_libraries(dustmark PRIVATE app)
set_target_properties(dustmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE} SUFFIX .js)
target_link_options(dustmark PRIVATE
    -sENVIRONMENT=web,worker
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    # The heap ends near 46 MB in the sniper row of the benchmark: the memory starts above that, and grows as far as a
    # phone lets one page go.
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=1GB
    -lopenal
    "SHELL:--pre-js ${PAGE}/data_folder.js"
    # The assets and the typefaces, packed into dustmark.data and unpacked at the root before the game starts.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/cut-fonts/RobotoSlab-Bold.otf@/fonts/RobotoSlab-Bold.otf"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/cut-fonts/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET dustmark APPEND PROPERTY LINK_DEPENDS ${PAGE}/data_folder.js ${packed_assets} ${cut_fonts})
add_dependencies(dustmark cut_fonts)

# copy_files(TARGET FOLDER FILE...): a target that keeps copies of the files in FOLDER.
function(copy_files target folder)
    set(copies)
    foreach(source ${ARGN})
        cmake_path(GET source FILENAME file)
        add_custom_command(OUTPUT ${folder}/${file} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${file}
            DEPENDS ${source})
        list(APPEND copies ${folder}/${file})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${copies})
endfunction()

# The files beside the page, and the icons for a phone's home screen, drawn from the game's own pictures. The page
# itself, with its script, style and pictures, is written once the game is built (write_page); it names the game's
# files in its script tag, and a test-only page beside it names its own.
set(page_files ${PAGE}/rehearsal.js ${PAGE}/manifest.webmanifest ${PAGE}/icon.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 180 192 512)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/icon-${size}.png
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${CMAKE_BINARY_DIR}/icons/icon-${size}.png
            ${PAGE}/icon.svg
        DEPENDS ${PAGE}/icon.svg)
    list(APPEND page_files ${CMAKE_BINARY_DIR}/icons/icon-${size}.png)
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/icons)
copy_files(site ${SITE} ${page_files})
add_dependencies(dustmark site)

# write_page(TARGET PROGRAM FOLDER [WORKER]): once PROGRAM and the files beside it are built, FOLDER/index.html with
# the page's script, style and pictures, the sizes of the game's files and the build's name, and FOLDER/WORKER, which
# keeps the folder for playing offline (cmake/web_site.cmake). It runs at every build, since any file of the folder
# changes the name.
function(write_page target program folder)
    get_target_property(game ${program} OUTPUT_NAME)
    if(NOT game)
        set(game ${program})
    endif()
    set(worker ${ARGN})
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPAGE=${PAGE} -DPICTURES=${CMAKE_SOURCE_DIR}/assets/pictures/startup
            -DGAME=${game} -DWORKER=${worker} -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
        VERBATIM)
    add_dependencies(${target} ${program})
endfunction()
write_page(site_page dustmark ${SITE} offline.js)

# add_test_page(TARGET NAME FOLDER SOURCE LIBRARY): a test-only page's program, never part of the site, linked with the
# game's own options into FOLDER/NAME.js.
function(add_test_page target name folder source library)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${library})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${folder} SUFFIX .js)
    get_target_property(game_link_options dustmark LINK_OPTIONS)
    get_target_property(game_link_depends dustmark LINK_DEPENDS)
    target_link_options(${target} PRIVATE ${game_link_options} ${ARGN})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${game_link_depends})
endfunction()

# build-web/playtest/: the same game and page, and a read-only window into it for the browser tests
# (tools/playtest/web).
set(PLAYTEST_PAGE ${CMAKE_BINARY_DIR}/playtest)
add_test_page(playtest_page playtest ${PLAYTEST_PAGE} tools/playtest/web/main.cpp driver
    -sEXPORTED_RUNTIME_METHODS=ccall)
copy_files(playtest_page_files ${PLAYTEST_PAGE} ${page_files})
add_dependencies(playtest_page playtest_page_files)
write_page(playtest_page_index playtest_page ${PLAYTEST_PAGE})

# build-web/benchmark/index.html?trial=sniper plays one row of the benchmark with the desktop's bots, seed and
# calendar, after the game's rehearsal, and writes its figures to the console.
set(BENCHMARK_PAGE ${CMAKE_BINARY_DIR}/benchmark)
add_test_page(benchmark_page benchmark ${BENCHMARK_PAGE} tools/benchmark/web/main.cpp trials)
copy_files(benchmark_page_files ${BENCHMARK_PAGE} ${CMAKE_SOURCE_DIR}/tools/benchmark/web/index.html
    ${PAGE}/rehearsal.js)
add_dependencies(benchmark_page benchmark_page_files)
