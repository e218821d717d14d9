# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: the three packages of the install's components, installing below /usr:
#   quorvane-sim_<version>_<arch>.deb, quorvane-data_<version>_all.deb and
#   quorvane_<version>_<arch>.deb.
# The programs' library dependencies are found by dpkg-shlibdeps; quorvane-sim's are the C and
# C++ libraries alone.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane Developer <dev@quorvane.invalid>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Simulations of betting systems: what they do to a bankroll, in figures. The programs are in
# /usr/bin, which a package of the games section would not have.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_COMPONENTS_ALL data)
set(version ${PROJECT_VERSION})
# Descriptions: a summary line, then the long description, its paragraphs apart by an empty
# line (cpack indents the lines and marks the empty ones as Debian wants).
set(about
    "Quorvane deals blackjack for one to seven players from a 2-, 4-, 6- or
8-deck shoe, plays every hand by a basic-strategy chart, settles player 1 in
money and walks the user's betting progression, one hand at a time or
thousands a second.")
# Before 0.2 one package, quorvane, held everything: the files of quorvane-sim and
# quorvane-data come from it.
set(split_from "quorvane (<< 0.2)")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME quorvane-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_PACKAGE_BREAKS ${split_from})
set(CPACK_DEBIAN_DATA_PACKAGE_REPLACES ${split_from})
set(CPACK_DEBIAN_DATA_DESCRIPTION "data of the Quorvane blackjack simulator
${about}

This package holds the data both programs read: the 32 strategy charts, the
default options file, the betting systems, the help, the table pictures and
the alarm sound.")

if(TARGET quorvane-sim)
  list(APPEND CPACK_COMPONENTS_ALL sim)
  set(CPACK_DEBIAN_SIM_PACKAGE_NAME quorvane-sim)
  set(CPACK_DEBIAN_SIM_PACKAGE_DEPENDS "quorvane-data (= ${version})")
  set(CPACK_DEBIAN_SIM_PACKAGE_BREAKS ${split_from})
  set(CPACK_DEBIAN_SIM_PACKAGE_REPLACES ${split_from})
  set(CPACK_DEBIAN_SIM_DESCRIPTION "batch blackjack simulator that tests betting progressions
${about}

This package holds quorvane-sim, which runs many sessions of a test on all
cores, without a display, and reports what the progression did to the
bankroll: risk of ruin, percentiles of the final bankroll, comparisons with
flat betting, as text, JSON, CSV or a web page.")
endif()

if(TARGET quorvane)
  list(APPEND CPACK_COMPONENTS_ALL windows)
  set(CPACK_DEBIAN_WINDOWS_PACKAGE_NAME quorvane)
  # Qt loads its display plugins (xcb, wayland, offscreen) at run time, so no library
  # dependency names them.
  set(CPACK_DEBIAN_WINDOWS_PACKAGE_DEPENDS "quorvane-data (= ${version}), qt6-qpa-plugins")
  set(CPACK_DEBIAN_WINDOWS_PACKAGE_RECOMMENDS "quorvane-sim, fonts-dejavu-core")
  set(CPACK_DEBIAN_WINDOWS_DESCRIPTION "blackjack simulator that tests betting progressions
${about}

This package holds the table window, with the options, progression and
tracking windows, the strategy charts, statistics, a graph of the bankroll
and the Study window.")
endif()
include(CPack)
