# A program finds its files in two folders beside it: "resources", which is ours, and "packaged", which holds what the
# build takes from the system's packages.

set(PACKAGED ${PROJECT_BINARY_DIR}/packaged)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

foreach(weight Black ExtraBold)
  find_file(FONT_${weight} Mplus1-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/mplus truetype/mplus mplus OTF)
  configure_file(${FONT_${weight}} ${PACKAGED}/fonts/Mplus1-${weight}.otf COPYONLY)
endforeach()

add_custom_target(resources)
