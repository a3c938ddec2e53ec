# For fuzz builds: libjpeg-turbo from the Debian source package of the installed library, built
# with the fuzz targets' instrumentation and linked statically, so that libFuzzer sees the
# decoder's own edges and the sanitizers check its memory accesses. It stands in for JPEG::JPEG in
# this build only; the program, its tests and the package keep the system library.
#
# The source is fetched once by script/libjpeg-quelle into libjpeg-turbo/ of the build folder and
# built there once; later builds reuse both. From a fresh clone:
#   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DWENDARO_FUZZ=ON -DWENDARO_UI=OFF
#   cmake --build build-fuzz --target fuzz_kursbild
#
# Without SIMD: the assembler paths are neither instrumented nor checked by AddressSanitizer, and
# the C versions of the same steps (inverse DCT, colour conversion, upsampling) are.

include(ExternalProject)
enable_language(C)
if(NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "WENDARO_FUZZ needs clang for C as well (CC=clang-14)")
endif()

set(wendaro_libjpeg ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(wendaro_libjpeg_ziel ${wendaro_libjpeg}/ziel)
# The fuzz targets' flags. The colour quantiser's search loops have no coverage counters
# (fuzz/libjpeg-ohne-abdeckung.txt says why).
set(wendaro_libjpeg_flags
    "-g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
    "-fno-omit-frame-pointer"
    "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/libjpeg-ohne-abdeckung.txt")
list(JOIN wendaro_libjpeg_flags " " wendaro_libjpeg_flags)

# Another build folder's unpacked source may be named instead of fetching it again.
set(WENDARO_LIBJPEG_QUELLE "" CACHE PATH "Unpacked libjpeg-turbo source to use instead of fetching")
if(WENDARO_LIBJPEG_QUELLE)
    set(wendaro_libjpeg_quelle ${WENDARO_LIBJPEG_QUELLE})
    set(wendaro_libjpeg_holen "")
else()
    set(wendaro_libjpeg_quelle ${wendaro_libjpeg}/quelle)
    set(wendaro_libjpeg_holen ${PROJECT_SOURCE_DIR}/script/libjpeg-quelle ${wendaro_libjpeg})
endif()

ExternalProject_Add(libjpeg_turbo_fuzz
    PREFIX ${wendaro_libjpeg}
    SOURCE_DIR ${wendaro_libjpeg_quelle}
    BINARY_DIR ${wendaro_libjpeg}/bau
    DOWNLOAD_COMMAND ${wendaro_libjpeg_holen}
    UPDATE_COMMAND ""
    CMAKE_ARGS
        -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
        -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_C_FLAGS=${wendaro_libjpeg_flags}"
        -DENABLE_SHARED=OFF
        -DENABLE_STATIC=ON
        -DWITH_SIMD=OFF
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
    INTERFACE_INCLUDE_DIRECTORIES ${wendaro_libjpeg_ziel}/include
    INTERFACE_LINK_OPTIONS "-fsanitize=address,undefined")
add_dependencies(JPEG::JPEG libjpeg_turbo_fuzz)
