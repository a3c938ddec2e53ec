# For fuzz builds: libjpeg-turbo from the Debian source package of the installed library, built
# with the fuzz targets' instrumentation and linked statically, so that libFuzzer sees the
# decoder's own edges and the sanitizers check its memory accesses. It stands in for JPEG::JPEG in
# this build only; the program, its tests and the package keep the system library. From a fresh
# clone:
#   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DWENDARO_FUZZ=ON -DWENDARO_UI=OFF
#   cmake --build build-fuzz --target fuzz_kursbild
#
# Without SIMD: the assembler paths are neither instrumented nor checked by AddressSanitizer, and
# the C versions of the same steps (inverse DCT, colour conversion, upsampling) are.

include(cmake/LibjpegQuelle.cmake)
enable_language(C)
if(NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "WENDARO_FUZZ needs clang for C as well (CC=clang-14)")
endif()

# The fuzz targets' flags. The colour quantiser's search loops have no coverage counters
# (fuzz/libjpeg-ohne-abdeckung.txt says why).
set(wendaro_libjpeg_flags
    "-g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
    "-fno-omit-frame-pointer"
    "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/libjpeg-ohne-abdeckung.txt")
list(JOIN wendaro_libjpeg_flags " " wendaro_libjpeg_flags)

wendaro_libjpeg_aus_quelle(libjpeg_turbo_fuzz
    LINK_OPTIONS -fsanitize=address,undefined
    CMAKE_ARGS
        -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
        "-DCMAKE_C_FLAGS=${wendaro_libjpeg_flags}"
        -DWITH_SIMD=OFF)
