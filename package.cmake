# The Debian package: `cpack -G DEB` in the build folder makes
# lytes_<version>_<arch>.deb from the install rules, installed under /usr.
set(CPACK_PACKAGE_NAME lytes)
set(CPACK_PACKAGE_VENDOR "The lytes developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven decision support for fluid and electrolyte disorders")
set(CPACK_PACKAGE_DESCRIPTION
    "Full-screen terminal programs for clinicians: volres plans a volume
resuscitation, hypok and hyperk lead through the differential diagnosis and
therapy of hypokalemia and hyperkalemia, hypona through disorders of the
serum sodium with its correction limits, and the menu orla starts them.
They support and do not replace clinical judgement.")
set(LYTES_PACKAGE_MAINTAINER "The lytes developers <maintainers@lytes.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${LYTES_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LYTES_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies computed from the programs by dpkg-shlibdeps (from dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
