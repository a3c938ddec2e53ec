# For the Windows build: libjpeg-turbo from the Debian source package of the installed library,
# the same source as the fuzz build's, cross-built as a static library with its SIMD code (nasm),
# so that the program carries its decoder inside and no DLL lies beside it. It is JPEG::JPEG
# here.

include(cmake/LibjpegQuelle.cmake)

wendaro_libjpeg_aus_quelle(libjpeg_turbo_windows
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake
        -DWITH_SIMD=ON
        -DREQUIRE_SIMD=ON)
