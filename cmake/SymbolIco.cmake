# The Windows icon, made by cmake/symbol_ico.py from the same PNG files as the Linux icon: for
# the Windows program, and for the Linux build's test that compares their pixels.
#   wendaro_symbol_ico(OUTPUT.ico)

# Debian's Python, where python3-pil lives, whatever python3 comes first in PATH.
find_program(WENDARO_DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(wendaro_symbol_ico ausgabe)
    set(icons)
    foreach(groesse 16 32 48 128)
        list(APPEND icons ${PROJECT_SOURCE_DIR}/ui/icons/wendaro-${groesse}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${ausgabe}
        COMMAND ${WENDARO_DEBIAN_PYTHON3} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/symbol_ico.py ${ausgabe}
                ${icons}
        DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/symbol_ico.py ${icons}
        COMMENT "Making the Windows icon from its PNG files"
        VERBATIM
    )
endfunction()
