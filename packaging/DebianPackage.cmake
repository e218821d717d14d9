# cpack -G DEB: quorvane_<version>_<arch>.deb, installing below /usr, its library dependencies
# found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane Developer <dev@quorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "blackjack simulator that tests betting progressions")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane deals blackjack for one to seven players from a 2-, 4-, 6- or
8-deck shoe, plays every hand by a basic-strategy chart, settles player 1 in
money and walks the user's betting progression, one hand at a time or
thousands a second. quorvane-sim runs many sessions of a test on all cores
and reports what the progression did to the bankroll.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display plugins (xcb, wayland, offscreen) at run time, so no library
# dependency names them.
if(TARGET quorvane)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
endif()
include(CPack)
