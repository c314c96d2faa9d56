# `cpack -G DEB` in the build folder: zel_<version>_<arch>.deb of what install()
# puts under /usr, with the copyright and changelog Debian asks for. It has no
# maintainer scripts: shared-mime-info, desktop-file-utils and hicolor-icon-theme
# watch their folders with dpkg triggers and rebuild their caches whenever a
# package adds or removes files there.
set(ZEL_DEB_MAINTAINER "The Zelkora developers <zel@example.org>" CACHE STRING
    "The Debian package's maintainer: a name and an address")

# Only in the package: a plain `cmake --install` leaves share/doc alone.
configure_file(packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
zel_gzip(${CMAKE_BINARY_DIR}/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "The Zelkora developers")
set(CPACK_PACKAGE_CONTACT "${ZEL_DEB_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily record of field service (奉仕の記録帳)")
# Lines of up to 80 characters, as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A single-user desktop notebook for a daily record of field service: for every"
  "day the hours, minutes, books, brochures, magazines and return visits, written"
  "at once to a plain text data file (.zel) of the user's choosing, with the"
  "month's report, a month list and a graph of the service year."
  "Its window is in Japanese.")
# The libraries' packages from dpkg-shlibdeps; the rest the program needs at run
# time but does not link: a platform plug-in to show a window at all, and the
# faces that stand in for the Windows fonts its pages were drawn for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont")
# The file choosers' buttons in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
if(ZEL_PUBLIC_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZEL_PUBLIC_URL}")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# One package of the program's files and the package's own documents.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
include(CPack)
