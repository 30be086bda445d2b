# The player's documents, and the Debian package: `cpack -G DEB` in the build
# folder. Its dependencies are worked out from the libraries the game links
# (dpkg-shlibdeps), plus what it reads at run time: the DejaVu fonts.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/jonglara)

set(CPACK_PACKAGE_NAME jonglara)
set(CPACK_PACKAGE_VENDOR "The Jonglara team")
set(CPACK_PACKAGE_CONTACT "The Jonglara team <team@jonglara.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "juggling game: a court fool keeps up to ten balls in the air")
set(CPACK_PACKAGE_DESCRIPTION
    "A court fool juggles one to ten balls on a spotlit stage; the player throws\n"
    "from his left and right hand with the keys. Freestyle, or the 5 Ball\n"
    "Performance, with its music and its rules.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.jonglara.example")
include(CPack)
