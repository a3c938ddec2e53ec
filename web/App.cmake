# The site as an app: the manifest with the icon at 192 and 512 pixels, and the service worker
# that keeps the site for visits without a network. Included last by web/CMakeLists.txt, so
# that the worker is written once every other file of the site is installed.

# The icon's drawing at full detail is the SVG (tools/Symbol.cpp); above 128 pixels the drawing
# is the same at every size, so the larger icons are that SVG rendered at their size.
find_program(WENDARO_RSVG_CONVERT rsvg-convert REQUIRED)
set(wendaro_symbol ${PROJECT_SOURCE_DIR}/ui/icons/wendaro.svg)
set(wendaro_app_symbole "")
foreach(groesse 192 512)
    set(ziel ${CMAKE_CURRENT_BINARY_DIR}/wendaro-${groesse}.png)
    add_custom_command(
        OUTPUT ${ziel}
        COMMAND ${WENDARO_RSVG_CONVERT} --width ${groesse} --height ${groesse} --format png
                --output ${ziel} ${wendaro_symbol}
        DEPENDS ${wendaro_symbol}
        COMMENT "Drawing the icon at ${groesse} pixels"
        VERBATIM)
    list(APPEND wendaro_app_symbole ${ziel})
endforeach()
add_custom_target(wendaro_app_symbole ALL DEPENDS ${wendaro_app_symbole})

# The narrow screens' stylesheet, the manifest and its icons.
install(FILES schmal.css wendaro.webmanifest ${wendaro_app_symbole} DESTINATION .)

# The files named by their content, the service worker from the files as installed, and each
# file precompressed (web/Ausliefern.cmake).
install(CODE "set(wendaro_sw_vorlage \"${CMAKE_CURRENT_SOURCE_DIR}/sw.js.in\")
set(wendaro_version \"${PROJECT_VERSION}\")")
install(SCRIPT Ausliefern.cmake)
