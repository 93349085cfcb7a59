# Renders the nations' flags of the system's package to PNGs of one size:
#   cmake -DSOURCE=FOLDER -DTARGET=FOLDER -DRENDERER=rsvg-convert -DPIXELS=WxH -P render_flags.cmake
# Many of them use clip paths and <use>, which the game's own SVG reader ignores, so they are not drawn as SVG.

string(REPLACE x ";" size ${PIXELS})
list(GET size 0 width)
list(GET size 1 height)
file(GLOB flags RELATIVE ${SOURCE} ${SOURCE}/??.svg)
if(NOT flags)
  message(FATAL_ERROR "${SOURCE} holds no flags")
endif()
file(MAKE_DIRECTORY ${TARGET})
foreach(flag ${flags})
  string(REPLACE .svg .png picture ${flag})
  execute_process(COMMAND ${RENDERER} --width ${width} --height ${height} --output ${TARGET}/${picture} ${SOURCE}/${flag}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${SOURCE}/${flag}: the flag could not be rendered")
  endif()
endforeach()
