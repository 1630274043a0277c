# Installing like a desktop game: the executable in bin/, its data in
# share/cindermoor/, and what a desktop needs to list it: a desktop entry,
# icons, AppStream metainfo and a man page. Uninstall: remove the files of
# install_manifest.txt (README).
include(GNUInstallDirs)

set(CINDERMOOR_APP_ID io.cindermoor.Cindermoor)
set(CINDERMOOR_SHARE ${CMAKE_INSTALL_DATADIR}/cindermoor)

# The installed game finds its data relative to itself first, so a prefix
# that is moved (or unpacked by a package manager elsewhere) still works.
file(RELATIVE_PATH CINDERMOOR_SHARE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/cindermoor)
set(CINDERMOOR_INSTALLED_SHARE ${CMAKE_INSTALL_FULL_DATADIR}/cindermoor)
configure_file(src/install_dirs.h.in ${CMAKE_BINARY_DIR}/generated/install_dirs.h @ONLY)

install(TARGETS cindermoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CINDERMOOR_DATA}/art ${CINDERMOOR_DATA}/sound DESTINATION ${CINDERMOOR_SHARE}
  PATTERN "*.tmp" EXCLUDE)

# The fonts stay those of their Debian packages: links, not copies, so font
# fixes reach the game and the package only depends on them.
set(FONT_LINKS)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font-links)
foreach(font ${FONT_FILES})
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK ${font} ${CMAKE_BINARY_DIR}/font-links/${name} SYMBOLIC)
  list(APPEND FONT_LINKS ${CMAKE_BINARY_DIR}/font-links/${name})
endforeach()
install(FILES ${FONT_LINKS} DESTINATION ${CINDERMOOR_SHARE}/fonts)

install(FILES data/desktop/${CINDERMOOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(data/desktop/${CINDERMOOR_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${CINDERMOOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${CINDERMOOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Drawn by artgen (tools/artgen/icon_art.cpp) at every size.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The man page, with the version filled in and compressed as Debian wants it.
set(MAN_PAGE ${CMAKE_BINARY_DIR}/man/cindermoor.6)
set(VERSION ${PROJECT_VERSION})
configure_file(docs/cindermoor.6 ${MAN_PAGE} @ONLY)
unset(VERSION)
add_custom_command(OUTPUT ${MAN_PAGE}.gz
  COMMAND gzip -9nkf ${MAN_PAGE}
  DEPENDS ${MAN_PAGE} VERBATIM)
add_custom_target(manpage ALL DEPENDS ${MAN_PAGE}.gz)
install(FILES ${MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The software centre's screenshot, drawn by the game itself; the metainfo
# points at it on the homepage, where scripts/package leaves it to go.
set(SCREENSHOT ${CMAKE_BINARY_DIR}/screenshots/start.png)
add_custom_command(OUTPUT ${SCREENSHOT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/screenshots
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:cindermoor>
          sim --frames 1 --shot 1:${SCREENSHOT}
  DEPENDS cindermoor art fonts sound
  COMMENT "Drawing the start screen for the AppStream screenshot" VERBATIM)
add_custom_target(screenshots ALL DEPENDS ${SCREENSHOT})

# The Debian package (scripts/package): dependencies on shared libraries are
# computed by dpkg-shlibdeps; the fonts are the one thing it cannot see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cindermoor)
set(CPACK_PACKAGE_VENDOR "The Cindermoor team")
set(CPACK_PACKAGE_CONTACT "The Cindermoor team <games@cindermoor.io>")
# One line each: CPack does not wrap the package's description.
set(CPACK_PACKAGE_DESCRIPTION [[
In sixty dungeon levels little dragons walk on their own, and the dungeon
is full of traps. Tap tools onto dragons, traps and walls to bring enough
of them safely to the exit before the time runs out. Around the levels: a
level map with stars and star gates, lives, coins and shops, ten guided
lessons, English and German texts.]])
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-open-sans")
# The payment notice verifies its server against the system's certificates.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_STRIP_FILES ON)
include(CPack)
