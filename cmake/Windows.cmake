# The Windows build (cmake/mingw-w64.cmake, script/windows), on the portable core: the Win32 front
# end, the program and its installer; with options the bare window of the benchmarks and the
# tool of the Wine tests. No Qt.

enable_language(C RC)

# Symbols stay out of the program that is shipped.
add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)

# The icon, made from the same PNG files as the Linux program's (cmake/symbol_ico.py), and the
# manifest with the project's version; the resource scripts find both in this folder.
include(cmake/SymbolIco.cmake)
set(WENDARO_RESSOURCEN ${CMAKE_BINARY_DIR}/ressourcen)
wendaro_symbol_ico(${WENDARO_RESSOURCEN}/wendaro.ico)
add_custom_target(wendaro_ico DEPENDS ${WENDARO_RESSOURCEN}/wendaro.ico)
configure_file(win32/wendaro.manifest.in ${WENDARO_RESSOURCEN}/wendaro.manifest @ONLY)

# wendaro_ressourcen(TARGET RC_FILE): the resource script joins the target, with the icon and
# manifest in its include path.
function(wendaro_ressourcen ziel rc)
    target_sources(${ziel} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES
        OBJECT_DEPENDS "${WENDARO_RESSOURCEN}/wendaro.ico;${WENDARO_RESSOURCEN}/wendaro.manifest")
    target_include_directories(${ziel} PRIVATE ${WENDARO_RESSOURCEN})
    add_dependencies(${ziel} wendaro_ico)
endfunction()

add_subdirectory(win32)

if(WENDARO_BENCH)
    add_subdirectory(bench/win32)
endif()

# The tests run under Wine from the Linux build (tests/windows); here only their Windows tools.
if(WENDARO_TESTS)
    add_subdirectory(tests/windows)
endif()
