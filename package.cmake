# The Debian package: `cpack -G DEB` in the build folder makes
# lytes_<version>_<arch>.deb from the install rules, installed under /usr.
set(CPACK_PACKAGE_NAME lytes)
set(CPACK_PACKAGE_VENDOR "The lytes developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven decision support for fluid and electrolyte disorders")
# The long description names every program of the list, in lines of at most
# 72 characters.
list(GET LYTES_PROGRAMS 0 menu)
set(description "Full-screen terminal programs for clinicians treating fluid and electrolyte disorders, driven by \
the keyboard: ${LYTES_PROGRAMS_OFFERED}, started from the menu ${menu}. They support and do not replace \
clinical judgement.")
string(REPLACE " " ";" words "${description}")
set(CPACK_PACKAGE_DESCRIPTION "")
set(line "")
foreach(word ${words})
  string(LENGTH "${line} ${word}" length)
  if(line STREQUAL "")
    set(line "${word}")
  elseif(length GREATER 72)
    string(APPEND CPACK_PACKAGE_DESCRIPTION "${line}\n")
    set(line "${word}")
  else()
    string(APPEND line " ${word}")
  endif()
endforeach()
string(APPEND CPACK_PACKAGE_DESCRIPTION "${line}")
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
