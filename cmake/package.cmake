# The Debian package: `cpack -G DEB` in the build folder (or --config <build>/CPackConfig.cmake).
# Its dependencies come from the shared libraries the program and the module link
# (dpkg-shlibdeps, in dpkg-dev); it carries the copyright file in Debian's machine-readable
# format and a changelog, which only the package installs (component debian).

set(SLAU_PACKAGE_MAINTAINER "the slau developers <slau@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME slau)
set(CPACK_PACKAGE_VENDOR "the slau developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "linear systems and polynomial fits on an 80x25 console")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen calculation program for students and engineers, with a\n"
    "Russian-language interface on an 80x25 colour text console. It solves a\n"
    "system of up to 10 linear equations by Gaussian elimination, and fits up to\n"
    "48 points by a polynomial of order at most 5 by the method of least squares,\n"
    "with deviation figures and a graph.\n"
    "\n"
    "It runs in a terminal, where the graph is shown as pixels in terminals with\n"
    "sixel or kitty graphics and as Unicode symbols elsewhere, or in a window of\n"
    "its own.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${SLAU_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SLAU_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# One package of every component: the files that `cmake --install` installs, and the Debian
# copyright file and changelog.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL slau debian)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS OFF)

# Debian's layout (the module in /usr/lib/<multiarch>/slau, where ldconfig does not look) is
# GNUInstallDirs' for the prefix /usr.
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "For the Debian package configure with -DCMAKE_INSTALL_PREFIX=/usr")
endif()

install(FILES data/debian-copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright
        COMPONENT debian EXCLUDE_FROM_ALL)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${SLAU_GZIP} ${PROJECT_SOURCE_DIR}/data/debian-changelog
          ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian-changelog
  VERBATIM)
add_custom_target(slau_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
