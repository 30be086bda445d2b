# The player's documents, and the Debian package: `cpack -G DEB` in the build
# folder. Its dependencies are worked out from the libraries the game links
# (dpkg-shlibdeps), plus what it reads at run time: the DejaVu fonts.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/jonglara)
# The manual page and the changelog, compressed as Debian keeps them, and the
# AppStream entry that software centres list the game by.
set(JONGLARA_MAN_PAGE ${PROJECT_BINARY_DIR}/jonglara.6.gz)
set(JONGLARA_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
foreach(pair "jonglara.6;${JONGLARA_MAN_PAGE}" "changelog;${JONGLARA_CHANGELOG}")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/${source} > ${packed}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
    VERBATIM)
endforeach()
add_custom_target(jonglara-documents ALL DEPENDS ${JONGLARA_MAN_PAGE} ${JONGLARA_CHANGELOG})
install(FILES ${JONGLARA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${JONGLARA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/jonglara)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/jonglara.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME example.jonglara.jonglara.metainfo.xml)

set(CPACK_PACKAGE_NAME jonglara)
set(CPACK_PACKAGE_VENDOR "The Jonglara team")
set(CPACK_PACKAGE_CONTACT "The Jonglara team <team@jonglara.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "juggling game: a court fool keeps up to ten balls in the air")
# One string: CMake would join several with ";".
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION
    "A court fool juggles one to ten balls on a spotlit stage; the player throws\nfrom \
his left and right hand with the keys. Freestyle, or the 5 Ball\nPerformance, with its \
music and its rules.")
# Debian keeps games in /usr/games: the package puts the game's link there (a plain
# install keeps it in bin/).
set(CPACK_CUSTOM_INSTALL_VARIABLES "JONGLARA_LINK_DIR=games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
