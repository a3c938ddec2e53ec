# libjpeg-turbo built from the Debian source package of the installed library, as a static
# library that stands in for JPEG::JPEG: for the fuzz build (instrumented) and the Windows build
# (cross-built, with SIMD). The program's Linux build keeps the system library.
#
# The source is fetched once by script/libjpeg-quelle into libjpeg-turbo/ of the build folder and
# built there once; later builds reuse both.
#
#   wendaro_libjpeg_aus_quelle(TARGET [LINK_OPTIONS option...] CMAKE_ARGS arg...)

include(ExternalProject)

# Another build folder's unpacked source may be named instead of fetching it again.
set(WENDARO_LIBJPEG_QUELLE "" CACHE PATH "Unpacked libjpeg-turbo source to use instead of fetching")

function(wendaro_libjpeg_aus_quelle ziel)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK_OPTIONS;CMAKE_ARGS")
    set(ordner ${CMAKE_BINARY_DIR}/libjpeg-turbo)
    set(fertig ${ordner}/ziel)
    if(WENDARO_LIBJPEG_QUELLE)
        set(quelle ${WENDARO_LIBJPEG_QUELLE})
        set(holen "")
    else()
        set(quelle ${ordner}/quelle)
        set(holen ${PROJECT_SOURCE_DIR}/script/libjpeg-quelle ${ordner})
    endif()

    ExternalProject_Add(${ziel}
        PREFIX ${ordner}
        SOURCE_DIR ${quelle}
        BINARY_DIR ${ordner}/bau
        DOWNLOAD_COMMAND ${holen}
        UPDATE_COMMAND ""
        CMAKE_ARGS
            -DCMAKE_BUILD_TYPE=Release
            # Never installed (the files are copied below); the default for a Windows target is a
            # drive path, which its configuration refuses.
            -DCMAKE_INSTALL_PREFIX=${fertig}
            -DENABLE_SHARED=OFF
            -DENABLE_STATIC=ON
            -DWITH_TURBOJPEG=OFF
            -DWITH_JAVA=OFF
            -DWITH_ARITH_DEC=ON
            -DWITH_ARITH_ENC=ON
            ${arg_CMAKE_ARGS}
        # Only the library; two jobs, as the rest of the build.
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static --parallel 2
        # Copied only when changed, so that our code is not compiled again for nothing.
        INSTALL_COMMAND
            ${CMAKE_COMMAND} -E copy_if_different <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h
                <SOURCE_DIR>/jerror.h <BINARY_DIR>/jconfig.h ${fertig}/include/
            COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/libjpeg.a ${fertig}/lib/
        BUILD_BYPRODUCTS ${fertig}/lib/libjpeg.a ${fertig}/include/jpeglib.h
            ${fertig}/include/jmorecfg.h ${fertig}/include/jerror.h ${fertig}/include/jconfig.h
    )

    # The include folder has to exist when CMake generates, before the first build fills it.
    file(MAKE_DIRECTORY ${fertig}/include ${fertig}/lib)
    add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
    set_target_properties(JPEG::JPEG PROPERTIES
        IMPORTED_LOCATION ${fertig}/lib/libjpeg.a
        INTERFACE_INCLUDE_DIRECTORIES ${fertig}/include
        INTERFACE_LINK_OPTIONS "${arg_LINK_OPTIONS}")
    add_dependencies(JPEG::JPEG ${ziel})
endfunction()
