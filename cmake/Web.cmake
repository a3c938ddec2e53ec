# The browser build (cmake/emscripten.cmake, script/web), on the portable core: the page's
# WebAssembly module and the static site around it. No Qt.

add_subdirectory(web)
