# Build step: the installer, by makensis from win32/wendaro.nsi. Other versions' installers in the
# output folder go first, so that exactly one lies there.
#   cmake -DMAKENSIS=... -DNSI=... -DAUSGABE=.../Wendaro-<version>-win64-setup.exe -DVERSION=...
#         -DPROGRAMM=wendaro.exe -DBILDER=img -DSYMBOL=wendaro.ico -DHOMEPAGE=... -P Installer.cmake

get_filename_component(ordner "${AUSGABE}" DIRECTORY)
file(GLOB alte "${ordner}/Wendaro-*-win64-setup.exe")
list(REMOVE_ITEM alte "${AUSGABE}")
if(alte)
    file(REMOVE ${alte})
endif()

execute_process(
    COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DVERSION=${VERSION}" "-DPROGRAMM=${PROGRAMM}"
            "-DBILDER=${BILDER}" "-DSYMBOL=${SYMBOL}" "-DAUSGABE=${AUSGABE}"
            "-DHOMEPAGE=${HOMEPAGE}" "${NSI}"
    COMMAND_ERROR_IS_FATAL ANY
)
