# Run by `cmake --install` once every file of the site is in place, and again, should a site be
# changed by hand, on the folder as it is (every step starts from what lies there):
#  1. The module, the scripts, the stylesheets and the fonts are named by their content
#     (wendaro.js becomes wendaro.1234abcd.js, the first eight hex digits of its SHA-256), so that
#     a server may let browsers keep them for a year (web/nginx/wendaro.conf); a new build that
#     changes one gives it a new name. The service worker keeps its name, which the browser checks.
#  2. The stylesheets and the page name those files by their new names. Scripts are not
#     rewritten: the page carries an import map from the plain names to the new ones, through
#     which the scripts' imports go, and the module finds its WebAssembly through it
#     (import.meta.resolve in the module's locateFile).
#  3. The service worker is written with the list of the files as named now (web/Vorrat.cmake).
#  4. Each file that compresses gets name.br (brotli, best) and name.gz (gzip -9) beside it, for
#     servers that send files precompressed.
# Expects wendaro_sw_vorlage and wendaro_version, as web/Vorrat.cmake does.
cmake_minimum_required(VERSION 3.25)

get_filename_component(site "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
find_program(WENDARO_BROTLI brotli REQUIRED)
find_program(WENDARO_GZIP gzip REQUIRED)

# The compressed files of an earlier run are made anew at the end.
file(GLOB_RECURSE alte LIST_DIRECTORIES false "${site}/*.br" "${site}/*.gz")
if(alte)
    file(REMOVE ${alte})
endif()
file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${site}" "${site}/*")
list(SORT dateien)

# ---- 1 and 2: names by content -----------------------------------------------------------------

set(benannt_regex "\\.(js|mjs|css|wasm|woff2)$")
# A name that already carries a hash (from an earlier run) is named from its plain form.
set(hash_regex "\\.[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f](\\.[^./]+)$")
set(umbenannt "") # pairs: name as found;name now
set(importe "") # pairs: plain name;name now

# wendaro_benenne(DATEI): renames the file at the site-relative path DATEI by its content.
function(wendaro_benenne datei)
    string(REGEX REPLACE "${hash_regex}" "\\1" schlicht "${datei}")
    file(SHA256 "${site}/${datei}" summe)
    string(SUBSTRING "${summe}" 0 8 kurz)
    string(REGEX REPLACE "(\\.[^./]+)$" ".${kurz}\\1" neu "${schlicht}")
    if(NOT neu STREQUAL datei)
        file(RENAME "${site}/${datei}" "${site}/${neu}")
    endif()
    set(umbenannt ${umbenannt} "${datei}" "${neu}" PARENT_SCOPE)
    set(importe ${importe} "${schlicht}" "${neu}" PARENT_SCOPE)
endfunction()

# wendaro_verweise(DATEI): in the stylesheet or page DATEI, every reference to a renamed file
# (in url() or in a src or href attribute, relative to DATEI's folder) names its new name.
function(wendaro_verweise datei)
    if(datei MATCHES "\\.css$")
        set(formen "url(\"|\")" "url('|')" "url(|)")
    else()
        set(formen "href=\"|\"" "src=\"|\"" "href='|'" "src='|'")
    endif()
    file(READ "${site}/${datei}" text)
    get_filename_component(ordner "${site}/${datei}" DIRECTORY)
    set(paare ${umbenannt})
    while(paare)
        list(POP_FRONT paare alt neu)
        file(RELATIVE_PATH alt_relativ "${ordner}" "${site}/${alt}")
        file(RELATIVE_PATH neu_relativ "${ordner}" "${site}/${neu}")
        foreach(form IN LISTS formen)
            string(REPLACE "|" ";" form "${form}")
            list(GET form 0 auf)
            list(GET form 1 zu)
            foreach(vorn "" "./")
                string(REPLACE "${auf}${vorn}${alt_relativ}${zu}" "${auf}${vorn}${neu_relativ}${zu}"
                               text "${text}")
            endforeach()
        endforeach()
    endwhile()
    file(WRITE "${site}/${datei}" "${text}")
endfunction()

# In the order of the plain names, so that a second run writes the same.
set(geordnet "")
foreach(datei IN LISTS dateien)
    string(REGEX REPLACE "${hash_regex}" "\\1" schlicht "${datei}")
    list(APPEND geordnet "${schlicht}|${datei}")
endforeach()
list(SORT geordnet)
list(TRANSFORM geordnet REPLACE "^[^|]*\\|" "")

set(stile "")
foreach(datei IN LISTS geordnet)
    if(datei STREQUAL "sw.js" OR NOT datei MATCHES "${benannt_regex}")
        continue()
    endif()
    # Stylesheets name fonts: they are named once those have their names.
    if(datei MATCHES "\\.css$")
        list(APPEND stile "${datei}")
    else()
        wendaro_benenne("${datei}")
    endif()
endforeach()
foreach(datei IN LISTS stile)
    wendaro_verweise("${datei}")
    wendaro_benenne("${datei}")
endforeach()

# The pages: references, and the import map, written before the first module they load (an import
# map after it would not apply), in place of an earlier run's.
file(GLOB_RECURSE seiten LIST_DIRECTORIES false RELATIVE "${site}" "${site}/*.html")
foreach(seite IN LISTS seiten)
    wendaro_verweise("${seite}")
    get_filename_component(ordner "${site}/${seite}" DIRECTORY)
    set(eintraege "")
    set(paare ${importe})
    while(paare)
        list(POP_FRONT paare schlicht neu)
        file(RELATIVE_PATH schlicht_relativ "${ordner}" "${site}/${schlicht}")
        file(RELATIVE_PATH neu_relativ "${ordner}" "${site}/${neu}")
        if(NOT schlicht_relativ MATCHES "^\\.\\./")
            set(schlicht_relativ "./${schlicht_relativ}")
            set(neu_relativ "./${neu_relativ}")
        endif()
        list(APPEND eintraege "  \"${schlicht_relativ}\": \"${neu_relativ}\"")
    endwhile()
    list(SORT eintraege)
    list(JOIN eintraege ",\n" karte)
    set(element "<script type=\"importmap\">\n{\"imports\": {\n${karte}\n}}\n</script>\n")

    file(READ "${site}/${seite}" text)
    string(REGEX REPLACE "<script type=\"importmap\">[^<]*</script>\n?" "" text "${text}")
    set(stelle -1)
    foreach(muster "<link rel=\"modulepreload\"" "<script type=\"module\"")
        string(FIND "${text}" "${muster}" s)
        if(s GREATER_EQUAL 0 AND (stelle LESS 0 OR s LESS stelle))
            set(stelle ${s})
        endif()
    endforeach()
    if(stelle LESS 0)
        string(FIND "${text}" "</head>" stelle)
    endif()
    if(stelle LESS 0)
        message(FATAL_ERROR "${seite}: no place for the import map (no module, no </head>)")
    endif()
    string(SUBSTRING "${text}" 0 ${stelle} anfang)
    string(SUBSTRING "${text}" ${stelle} -1 rest)
    file(WRITE "${site}/${seite}" "${anfang}${element}${rest}")
endforeach()

# ---- 3: the service worker ---------------------------------------------------------------------

include("${CMAKE_CURRENT_LIST_DIR}/Vorrat.cmake")

# ---- 4: precompressed ----------------------------------------------------------------------------

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${site}" "${site}/*")
set(gepackt 0)
foreach(datei IN LISTS dateien)
    # Pictures, icons and fonts are compressed already.
    if(NOT datei MATCHES "\\.(html|js|mjs|css|wasm|svg|webmanifest|json)$|(^|/)LICENSE$")
        continue()
    endif()
    execute_process(COMMAND "${WENDARO_BROTLI}" --force --best --output=${site}/${datei}.br
                            ${site}/${datei} COMMAND_ERROR_IS_FATAL ANY)
    # -n: no name and time stamp in it, so that the same file packs the same.
    execute_process(COMMAND "${WENDARO_GZIP}" -9 -n --keep --force ${site}/${datei}
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR gepackt "${gepackt} + 1")
endforeach()
message(STATUS "Precompressed: ${gepackt} files as .br and .gz")
