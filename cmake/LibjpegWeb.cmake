# For the browser build: libjpeg-turbo from the Debian source package of the installed library,
# the same source as the fuzz and Windows builds', compiled to WebAssembly as a static library.
# It has no SIMD code for WebAssembly, and CMake's type size checks cannot read a WebAssembly
# object (they find a size_t of 9 bytes), so the sizes of wasm32 are given.

include(cmake/LibjpegQuelle.cmake)

wendaro_libjpeg_aus_quelle(libjpeg_turbo_web
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/emscripten.cmake
        -DWITH_SIMD=OFF
        -DHAVE_SIZE_T=TRUE
        -DSIZE_T=4
        -DHAVE_UNSIGNED_LONG=TRUE
        -DUNSIGNED_LONG=4)
