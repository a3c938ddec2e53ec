# The Debian package: everything `cmake --install` puts below the prefix, under /usr.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "wendaro")
set(CPACK_PACKAGE_VENDOR "Wendaro")
set(CPACK_PACKAGE_CONTACT "Wendaro <wendaro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for heading arithmetic (German)")
set(CPACK_PACKAGE_DESCRIPTION
    "Wendaro is a small German-language desktop drill for heading arithmetic,
as pilots and navigators practise it. The window poses a task: a current
heading and a turn of 60 to 450 degrees to the right or to the left, drawn
as a picture. You type the final heading; Wendaro tells you whether you
were right, names the correct heading if not, and says how many seconds
you needed.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from what the program links; the window's font is named in the code.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
