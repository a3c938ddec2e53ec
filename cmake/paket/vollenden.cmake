# SPDX-License-Identifier: MIT
# Run by CPack on the staged tree just before it is packed. Does what Debian's packaging helpers
# do to a package (dh_strip, dh_installdocs, dh_installchangelogs, dh_compress): strips the
# programs without their .comment and .note sections, adds the copyright file and the changelog,
# and compresses the changelog and the man pages with gzip -9n.
set(wurzel "${CPACK_TEMPORARY_DIRECTORY}")
set(praefix "${wurzel}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doku "${praefix}/share/doc/${CPACK_PACKAGE_NAME}")

file(GLOB_RECURSE dateien LIST_DIRECTORIES false "${wurzel}/*")
foreach(datei IN LISTS dateien)
    if(IS_SYMLINK "${datei}")
        continue()
    endif()
    file(READ "${datei}" kopf LIMIT 4 HEX)
    if(kopf STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_WENDARO_STRIP}" --remove-section=.comment
                                --remove-section=.note "${datei}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

set(lesbar OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# file(COPY), not file(INSTALL): CPack still has DESTDIR set, which file(INSTALL) would prepend.
file(COPY "${CPACK_WENDARO_COPYRIGHT}" DESTINATION "${doku}" FILE_PERMISSIONS ${lesbar})
# A package without a Debian revision is native: its changelog is changelog.gz, not
# changelog.Debian.gz.
file(COPY "${CPACK_WENDARO_CHANGELOG}" DESTINATION "${doku}" FILE_PERMISSIONS ${lesbar})

file(GLOB_RECURSE seiten LIST_DIRECTORIES false "${praefix}/share/man/*")
list(FILTER seiten INCLUDE REGEX "\\.[1-9]$")
foreach(datei IN LISTS seiten ITEMS "${doku}/changelog")
    execute_process(COMMAND gzip -9n "${datei}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
