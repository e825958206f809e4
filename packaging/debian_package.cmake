# The Debian package: `cpack -G DEB` in the release build folder makes
# rooftop_VERSION_ARCH.deb of what `cmake --install` puts in /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rooftop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Rooftop developers <rooftop@example.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "selection of packaged rooftop air-conditioning units")
set(CPACK_PACKAGE_DESCRIPTION
    "Selects the packaged rooftop air-conditioning units of the series Faroven,
Corvalo, Ustrane and Bristane, and computes the operating point where their
compressors and coils balance: capacity, absorbed power, COP, supply air,
outdoor-temperature limit and sound levels.

rooftop-calc makes the same calculations from the shell.")
if(ROOFTOP_BUILD_GUI)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "
rooftop is the desktop program: data sheets, selection by load, performance
maps, psychrometric charts, and projects with their submittal.")
endif()
# The libraries are found from the programs; what they load at run time or
# draw with is named here: the fonts the windows are laid out with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ROOFTOP_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
endif()
include(CPack)
