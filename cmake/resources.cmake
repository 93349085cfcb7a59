# A program finds its files in two folders beside it: "resources", which is ours, and "packaged", which holds what the
# build takes from the system's packages.

set(PACKAGED ${PROJECT_BINARY_DIR}/packaged)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

foreach(weight Black ExtraBold)
  find_file(FONT_${weight} Mplus1-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/mplus truetype/mplus mplus OTF)
  configure_file(${FONT_${weight}} ${PACKAGED}/fonts/Mplus1-${weight}.otf COPYONLY)
endforeach()

# The nations' flags, named by their two-letter codes: Picture("flags/vn").
find_path(FLAG_FOLDER NAMES fr.svg REQUIRED PATHS /usr/share/iso-flags-svg PATH_SUFFIXES country-4x3 NO_DEFAULT_PATH)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(FLAGS_RENDERED ${PROJECT_BINARY_DIR}/flags.rendered)
add_custom_command(
  OUTPUT ${FLAGS_RENDERED}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${FLAG_FOLDER} -DTARGET=${PACKAGED}/art/flags -DRENDERER=${RSVG_CONVERT} -DPIXELS=96x72
          -P ${PROJECT_SOURCE_DIR}/cmake/render_flags.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${FLAGS_RENDERED}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/render_flags.cmake
  COMMENT "Rendering the flags")

add_custom_target(resources DEPENDS ${FLAGS_RENDERED})
