# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model), run under Wine:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# script/windows does this. Everything is linked statically, so the program imports only DLLs
# that every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(wendaro_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${wendaro_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${wendaro_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${wendaro_mingw}-windres)
set(CMAKE_AR ${wendaro_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${wendaro_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${wendaro_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs of the build run under Wine (try_run, tests run by ctest).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# No libgcc, libstdc++ or winpthread DLL beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
