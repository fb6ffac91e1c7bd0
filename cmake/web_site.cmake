# Writes a folder's page once the game's files are in it:
#   cmake -DFOLDER=build-web/site -DPAGE=src/app/web -DGAME=dustmark [-DWORKER=offline.js] -P cmake/web_site.cmake
# FOLDER/index.html comes from PAGE/index.html with the size of each of the game's files, which the loading screen
# counts the arriving bytes against whatever the server does to them, and the build's name. With WORKER, FOLDER/WORKER
# comes from PAGE/WORKER with that name and the digest of every file in the folder, which it keeps for playing offline.
# The name is a digest of everything that goes into the folder, so it changes with any file of it.
foreach(setting FOLDER PAGE GAME)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "web_site.cmake needs -D${setting}=...")
    endif()
endforeach()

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
    file(SHA256 ${FOLDER}/index.html digest)
    list(PREPEND digests "  \"index.html\": \"${digest}\"")
    list(JOIN digests ",\n" FILES)
    set(FILES "{\n${FILES},\n}")
    configure_file(${PAGE}/${WORKER} ${FOLDER}/${WORKER} @ONLY)
endif()
