# Writes a folder's page once the game's files are in it:
#   cmake -DFOLDER=build-web/site -DPAGE=src/app/web -DGAME=dustmark [-DPICTURES=DIR...] [-DWORKER=offline.js]
#         -P cmake/web_site.cmake
# FOLDER/index.html comes from PAGE/index.html with the page's script (PAGE/page.js), its style (PAGE/page.css) and
# the pictures that they show (a style's url("NAME"), found in PAGE or PICTURES, and PAGE/icon.svg) written into it,
# so that the page is one file that comes at once; with the size of each of the game's files, which the loading screen
# counts the arriving bytes against whatever the server does to them; and with the build's name. With WORKER,
# FOLDER/WORKER comes from PAGE/WORKER with that name, the page itself and the digest of every other file in the
# folder, which it keeps for playing offline. The name is a digest of everything that goes into the folder, so it
# changes with any file of it.
foreach(setting FOLDER PAGE GAME)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "web_site.cmake needs -D${setting}=...")
    endif()
endforeach()

# data_url(FILE VARIABLE): FILE, an SVG picture, as a data: address that an HTML attribute and a CSS string take as
# they are.
function(data_url file variable)
    if(NOT file MATCHES "\\.svg$")
        message(FATAL_ERROR "${file}: only SVG pictures are written into the page")
    endif()
    file(READ ${file} text)
    string(REPLACE "%" "%25" text "${text}")
    string(REPLACE "#" "%23" text "${text}")
    string(REPLACE "\"" "%22" text "${text}")
    string(REPLACE "'" "%27" text "${text}")
    string(REPLACE "<" "%3C" text "${text}")
    string(REPLACE ">" "%3E" text "${text}")
    string(REPLACE "&" "%26" text "${text}")
    string(REPLACE "\\" "%5C" text "${text}")
    string(REPLACE "\n" "%0A" text "${text}")
    string(REPLACE "\r" "%0D" text "${text}")
    string(REPLACE "\t" "%09" text "${text}")
    set(${variable} "data:image/svg+xml,${text}" PARENT_SCOPE)
endfunction()

# inline(FILE ELEMENT VARIABLE): FILE's text, which must not end the HTML element that it is written into.
function(inline file element variable)
    file(READ ${file} text)
    string(TOLOWER "${text}" lower)
    string(FIND "${lower}" "</${element}" end)
    if(NOT end EQUAL -1)
        message(FATAL_ERROR "${file} holds </${element}, which would end it early in the page")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

inline(${PAGE}/page.js script SCRIPT)
inline(${PAGE}/page.css style STYLE)
string(REGEX MATCHALL "url\\(\"[^\"]+\"\\)" pictures "${STYLE}")
list(REMOVE_DUPLICATES pictures)
foreach(reference ${pictures})
    string(REGEX REPLACE "^url\\(\"(.*)\"\\)$" "\\1" name "${reference}")
    find_file(picture_${name} ${name} PATHS ${PAGE} ${PICTURES} NO_DEFAULT_PATH NO_CACHE REQUIRED)
    data_url(${picture_${name}} address)
    string(REPLACE "${reference}" "url(\"${address}\")" STYLE "${STYLE}")
endforeach()
data_url(${PAGE}/icon.svg ICON)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files index.html ${WORKER})
list(SORT files)

set(sizes)
foreach(file ${GAME}.js ${GAME}.wasm ${GAME}.data)
    if(NOT EXISTS ${FOLDER}/${file})
        message(FATAL_ERROR "${FOLDER}/${file} is missing")
    endif()
    file(SIZE ${FOLDER}/${file} size)
    list(APPEND sizes "\"${file}\":${size}")
endforeach()
list(JOIN sizes "," SIZES)
set(SIZES "{${SIZES}}")

# What the page and the worker are made from stands for them, since each holds the name.
file(SHA256 ${PAGE}/index.html digest)
set(contents "index.html ${digest}\n${GAME} ${WORKER}\n")
foreach(part SCRIPT STYLE ICON)
    string(SHA256 digest "${${part}}")
    string(APPEND contents "${part} ${digest}\n")
endforeach()
if(WORKER)
    file(SHA256 ${PAGE}/${WORKER} digest)
    string(APPEND contents "${WORKER} ${digest}\n")
endif()
set(digests)
foreach(file ${files})
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND contents "${file} ${digest}\n")
    list(APPEND digests "  \"${file}\": \"${digest}\"")
endforeach()
string(SHA256 BUILD "${contents}")
string(SUBSTRING ${BUILD} 0 16 BUILD)

configure_file(${PAGE}/index.html ${FOLDER}/index.html @ONLY)
if(WORKER)
    # The page, as a string of JavaScript.
    file(READ ${FOLDER}/index.html PAGE_TEXT)
    string(REPLACE "\\" "\\\\" PAGE_TEXT "${PAGE_TEXT}")
    string(REPLACE "\"" "\\\"" PAGE_TEXT "${PAGE_TEXT}")
    string(REPLACE "\n" "\\n" PAGE_TEXT "${PAGE_TEXT}")
    string(REPLACE "\r" "\\r" PAGE_TEXT "${PAGE_TEXT}")
    string(REPLACE "\t" "\\t" PAGE_TEXT "${PAGE_TEXT}")
    set(PAGE_TEXT "\"${PAGE_TEXT}\"")
    list(JOIN digests ",\n" FILES)
    set(FILES "{\n${FILES},\n}")
    configure_file(${PAGE}/${WORKER} ${FOLDER}/${WORKER} @ONLY)
endif()
