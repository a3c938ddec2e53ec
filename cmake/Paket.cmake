# SPDX-License-Identifier: MIT
# The Debian package: everything `cmake --install` puts below the prefix, under /usr, and what
# Debian asks of every package besides (cmake/paket/vollenden.cmake). script/package builds it
# with Debian's compiler and linker flags.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "wendaro")
set(CPACK_PACKAGE_VENDOR "Wendaro-Team")
set(CPACK_PACKAGE_CONTACT "Wendaro-Team <team@wendaro.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for heading arithmetic (German)")
set(CPACK_PACKAGE_DESCRIPTION
    "Wendaro is a small German-language desktop drill for heading arithmetic,
as pilots and navigators practise it. The window poses a task: a current
heading and a turn of 60 to 450 degrees to the right or to the left, drawn
as a picture. You type the final heading; Wendaro tells you whether you
were right, names the correct heading if not, and says how many seconds
you needed.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from what the program links; the window's font is named in the code, and
# Qt's German catalogue gives the answer field's context menu its texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# A Wayland session without an X server (XWayland) needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The newest changelog entry is this version on its release date.
execute_process(COMMAND date -u -R -d "${WENDARO_DATUM} 12:00"
                OUTPUT_VARIABLE WENDARO_DATUM_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/paket/changelog.in ${CMAKE_BINARY_DIR}/paket/changelog
               @ONLY)

# Stripping, the copyright file and the compressed changelog and man page are done on the staged
# tree, the way Debian's own packaging tools do them; CPack's stripping would keep .comment.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/paket/vollenden.cmake)
set(CPACK_WENDARO_STRIP ${CMAKE_STRIP})
set(CPACK_WENDARO_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/paket/copyright)
set(CPACK_WENDARO_CHANGELOG ${CMAKE_BINARY_DIR}/paket/changelog)

include(CPack)
