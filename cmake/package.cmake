# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# `cpack -G DEB` (or `make package`): a Debian package of the installed tree, laid out as
# Debian's policy wants a game: the program in /usr/games, with a copyright file and a
# changelog.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chromaquiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop game for one player: the computer hides a code of three coloured
pegs and you have ten checks to find it, with a hint after each. Plays with
keyboard and mouse, and works with a screen reader.")
set(CPACK_PACKAGE_CONTACT "Chromaquiz developers <developers@chromaquiz.example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The layout is drawn for fonts with these widths. A native Wayland session needs the
# Wayland platform plugin; the game's Arabic, Persian and Hebrew, its Chinese, Japanese and
# Korean, and its Hindi, Bengali and Thai need faces of their own: without them it plays in
# English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-dejavu-core | fonts-noto-core, fonts-noto-cjk | fonts-wqy-microhei, fonts-lohit-deva, fonts-beng-extra, fonts-thai-tlwg")
set(CPACK_STRIP_FILES ON)
# Folders as Debian wants them, whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/packageconfig.cmake)
set(CHROMAQUIZ_SOURCE_DIR ${PROJECT_SOURCE_DIR})

# The package takes everything `cmake --install` installs except the program in bin,
# which it carries in games instead, plus what only a Debian package has.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
install(TARGETS chromaquiz RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
# strip leaves the compiler's version notes, which a package has no use for.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/chromaquiz\"
                              COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT debian EXCLUDE_FROM_ALL)

# The copyright file in Debian's machine-readable form, its licence text taken from LICENSE.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(GET license_lines 2 copyright_line)
string(REGEX REPLACE "^Copyright \\(c\\) " "" CHROMAQUIZ_COPYRIGHT "${copyright_line}")
list(SUBLIST license_lines 4 -1 license_body)
# Each line indented by one blank, an empty line written as " .".
list(TRANSFORM license_body PREPEND " ")
list(TRANSFORM license_body REPLACE "^ $" " .")
list(JOIN license_body "\n" CHROMAQUIZ_LICENSE_TEXT)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)

# The changelog, in Debian's form, for the version and release date above.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${CHROMAQUIZ_RELEASE_DATE}
                OUTPUT_VARIABLE CHROMAQUIZ_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)

# Debian wants the changelog and the manual page compressed. They are compressed as the
# package is made, not in every build, and installed from there.
set(compressed ${CMAKE_CURRENT_BINARY_DIR}/package-compressed)
install(CODE "file(MAKE_DIRECTORY \"${compressed}\")
              foreach(file changelog docs/chromaquiz.6)
                  get_filename_component(name \${file} NAME)
                  execute_process(COMMAND gzip -9n INPUT_FILE \"${PROJECT_BINARY_DIR}/\${file}\"
                                  OUTPUT_FILE \"${compressed}/\${name}.gz\" COMMAND_ERROR_IS_FATAL ANY)
              endforeach()"
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${compressed}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${compressed}/chromaquiz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
