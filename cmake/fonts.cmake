# The interface's typefaces are the system's, linked into a folder beside the programs.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
foreach(font RobotoSlab-Bold.otf DejaVuSans-Bold.ttf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/roboto/slab truetype/dejavu OTF TTF
        NO_CMAKE_FIND_ROOT_PATH)
    file(CREATE_LINK ${FONT_${font}} ${CMAKE_BINARY_DIR}/fonts/${font} SYMBOLIC)
endforeach()
