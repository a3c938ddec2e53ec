# For the Windows build: libjpeg-turbo from the Debian source package of the installed library,
# the same source as the fuzz build's, cross-built as a static library with its SIMD code (nasm),
# so that the program carries its decoder inside and no DLL lies beside it. It is JPEG::JPEG
# here.
#
# The source is fetched once by script/libjpeg-quelle into libjpeg-turbo/ of the build folder and
# built there once; later builds reuse both.

include(ExternalProject)

set(wendaro_libjpeg ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(wendaro_libjpeg_ziel ${wendaro_libjpeg}/ziel)

# Another build folder's unpacked source may be named instead of fetching it again.
set(WENDARO_LIBJPEG_QUELLE "" CACHE PATH "Unpacked libjpeg-turbo source to use instead of fetching")
if(WENDARO_LIBJPEG_QUELLE)
    set(wendaro_libjpeg_quelle ${WENDARO_LIBJPEG_QUELLE})
    set(wendaro_libjpeg_holen "")
else()
    set(wendaro_libjpeg_quelle ${wendaro_libjpeg}/quelle)
    set(wendaro_libjpeg_holen ${PROJECT_SOURCE_DIR}/script/libjpeg-quelle ${wendaro_libjpeg})
endif()

ExternalProject_Add(libjpeg_turbo_windows
    PREFIX ${wendaro_libjpeg}
    SOURCE_DIR ${wendaro_libjpeg_quelle}
    BINARY_DIR ${wendaro_libjpeg}/bau
    DOWNLOAD_COMMAND ${wendaro_libjpeg_holen}
    UPDATE_COMMAND ""
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake
        -DCMAKE_BUILD_TYPE=Release
        # Never installed; its default on Windows is a drive path, which its configuration refuses.
        -DCMAKE_INSTALL_PREFIX=${wendaro_libjpeg_ziel}
        -DENABLE_SHARED=OFF
        -DENABLE_STATIC=ON
        -DWITH_SIMD=ON
        -DREQUIRE_SIMD=ON
        -DWITH_TURBOJPEG=OFF
        -DWITH_JAVA=OFF
        -DWITH_ARITH_DEC=ON
        -DWITH_ARITH_ENC=ON
    # Only the library; two jobs, as the rest of the build.
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target jpeg-static --parallel 2
    # Copied only when changed, so that our code is not compiled again for nothing.
    INSTALL_COMMAND
        ${CMAKE_COMMAND} -E copy_if_different <SOURCE_DIR>/jpeglib.h <SOURCE_DIR>/jmorecfg.h
            <SOURCE_DIR>/jerror.h <BINARY_DIR>/jconfig.h ${wendaro_libjpeg_ziel}/include/
        COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/libjpeg.a ${wendaro_libjpeg_ziel}/lib/
    BUILD_BYPRODUCTS ${wendaro_libjpeg_ziel}/lib/libjpeg.a ${wendaro_libjpeg_ziel}/include/jpeglib.h
        ${wendaro_libjpeg_ziel}/include/jmorecfg.h ${wendaro_libjpeg_ziel}/include/jerror.h
        ${wendaro_libjpeg_ziel}/include/jconfig.h
)

# The include folder has to exist when CMake generates, before the first build fills it.
file(MAKE_DIRECTORY ${wendaro_libjpeg_ziel}/include ${wendaro_libjpeg_ziel}/lib)
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
    IMPORTED_LOCATION ${wendaro_libjpeg_ziel}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${wendaro_libjpeg_ziel}/include)
add_dependencies(JPEG::JPEG libjpeg_turbo_windows)
