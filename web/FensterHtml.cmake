# Writes the page: index.html as it stands in web/, with the window that fensterhtml prints from
# the layout (web/FensterHtml.cpp) in place of its marks, @WENDARO_TITEL@,
# @WENDARO_FENSTER@ and @WENDARO_BILDER@. Run by the build with WENDARO_EMULATOR (what runs the program: node for the
# WebAssembly build), WENDARO_FENSTERHTML, VORLAGE and ZIEL.
cmake_minimum_required(VERSION 3.25)

# fensterhtml_aus(TEIL VARIABLE): what fensterhtml prints for TEIL, without the last line break.
function(fensterhtml_aus teil variable)
    execute_process(COMMAND ${WENDARO_EMULATOR} "${WENDARO_FENSTERHTML}" ${teil}
                    OUTPUT_VARIABLE aus COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" aus "${aus}")
    set(${variable} "${aus}" PARENT_SCOPE)
endfunction()

fensterhtml_aus(titel titel)
fensterhtml_aus(fenster fenster)
fensterhtml_aus(bilder bilder)
file(READ "${VORLAGE}" seite)
foreach(marke titel fenster bilder)
    string(TOUPPER "@WENDARO_${marke}@" zeichen)
    string(FIND "${seite}" "${zeichen}" stelle)
    if(stelle LESS 0)
        message(FATAL_ERROR "${VORLAGE}: the mark ${zeichen} is missing")
    endif()
    string(REPLACE "${zeichen}" "${${marke}}" seite "${seite}")
endforeach()
file(WRITE "${ZIEL}" "${seite}")
