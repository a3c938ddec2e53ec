# Run after linking: takes out of the module's script (WENDARO_JS) the toolchain's two readers by
# synchronous request, which nothing here calls (the WebAssembly and the pictures are fetched),
# so that the page holds no synchronous request at all. Should a new toolchain write them
# otherwise, the build says so rather than ship them.
file(READ "${WENDARO_JS}" text)
string(REGEX REPLACE "read_=\\(url=>{var xhr=new XMLHttpRequest;xhr\\.open\\(\"GET\",url,false\\);[^}]*}\\);?" ""
       text "${text}")
string(REGEX REPLACE
       "if\\(ENVIRONMENT_IS_WORKER\\){readBinary=\\(url=>{var xhr=new XMLHttpRequest;xhr\\.open\\(\"GET\",url,false\\);[^}]*}\\)}"
       "" text "${text}")
if(text MATCHES "\\.open\\([^)]*,false\\)")
    message(FATAL_ERROR "${WENDARO_JS}: a synchronous request is left in the module's script")
endif()
file(WRITE "${WENDARO_JS}" "${text}")
