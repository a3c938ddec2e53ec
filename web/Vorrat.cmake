# Run by web/Ausliefern.cmake once the rest of the site is in place: writes the service worker into
# it, with the list of the files the page needs and the build's name, the version and a hash
# over those files' names and contents. Expects wendaro_sw_vorlage (the worker's source) and
# wendaro_version.

# A relative prefix names a folder below the one `cmake --install` runs in.
get_filename_component(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${site}" "${site}/*")
# Not for the page: the worker itself, which the browser keeps on its own; the licence texts,
# which are for people; and the manifest's large icons, which only a browser that installs the
# site fetches, while online, and then keeps itself (a fifth of the first visit, were they kept).
list(REMOVE_ITEM dateien sw.js wendaro-192.png wendaro-512.png)
list(FILTER dateien EXCLUDE REGEX "(^|/)LICENSE$")
# Nor the precompressed copies, which the server sends in the files' stead.
list(FILTER dateien EXCLUDE REGEX "\\.(br|gz)$")
list(SORT dateien)

set(verzeichnis "")
set(liste "")
foreach(datei IN LISTS dateien)
    file(SHA256 "${site}/${datei}" summe)
    string(APPEND verzeichnis "${datei} ${summe}\n")
    string(APPEND liste "\n  '${datei}',")
endforeach()
string(SHA256 gesamt "${verzeichnis}")
string(SUBSTRING "${gesamt}" 0 16 kurz)

set(WENDARO_BAU "${wendaro_version}-${kurz}")
set(WENDARO_DATEIEN "${liste}\n")
configure_file("${wendaro_sw_vorlage}" "${site}/sw.js" @ONLY)
list(LENGTH dateien anzahl)
message(STATUS "Service worker: build ${WENDARO_BAU}, ${anzahl} files")
