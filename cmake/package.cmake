# `cpack -G DEB` (or `make package`): a Debian package of the installed tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chromaquiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop game for one player: the computer hides a code of three coloured pegs and
you have ten checks to find it, with a hint after each. Plays with keyboard and mouse,
and works with a screen reader.")
set(CPACK_PACKAGE_CONTACT "Chromaquiz developers <developers@chromaquiz.example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A native Wayland session needs the Wayland platform plugin; the layout is drawn for
# fonts with these metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation2 | fonts-urw-base35")
set(CPACK_STRIP_FILES ON)
include(CPack)
