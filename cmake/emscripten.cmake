# Build for the browser with Debian's emscripten: WebAssembly and JavaScript.
#   cmake -S . -B build-wasm -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# script/web does this and puts the site together in build-web/.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emscripten's linker runs node scripts that need acorn, which Debian installs where only
# Debian's own node looks (/usr/share/nodejs): name the folder for every link, those of CMake's
# checks included, whichever node is first on the path.
set(wendaro_node_pfad /usr/share/nodejs)
set(ENV{NODE_PATH} ${wendaro_node_pfad})
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=${wendaro_node_pfad})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${wendaro_node_pfad})
