# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Citandro as a desktop application: the program, its launcher, its AppStream entry,
# its icon in the hicolor theme, its manual pages and its copyright and changelog;
# and `cpack -G DEB`, the Debian package of all that.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE) # whatever the umask
install(TARGETS citandro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The changelog's date as Debian writes it (RFC 5322, date -R), from the release date
# YYYY-MM-DD.
function(debian_date out iso)
  execute_process(COMMAND date -u -R -d "${iso}" OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

# The Debian package names the scripts install too, as scripts/common.sh writes them
# (its NAME=VALUE lines), under the same names.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/common.sh names REGEX "^[a-z0-9_]+=[a-z0-9.:+-]+$")
foreach(line IN LISTS names)
  string(REGEX MATCH "^([a-z0-9_]+)=(.*)$" name "${line}")
  set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# Whoever builds the package for a distribution names themselves here. The default
# address is under .invalid, a domain reserved never to exist (RFC 2606): the project
# has no address of its own to give.
set(CITANDRO_MAINTAINER "The Citandro developers <maintainers@citandro.invalid>" CACHE STRING
  "The Debian package's Maintainer, who also signs its changelog")
# The project's web address, once it has one: the AppStream entry's homepage and the
# package's Homepage field. None by default, as none may be made up.
set(CITANDRO_HOMEPAGE "" CACHE STRING "The project's web address (AppStream homepage, the package's Homepage)")
if(CITANDRO_HOMEPAGE)
  set(CITANDRO_APPSTREAM_HOMEPAGE "\n  <url type=\"homepage\">${CITANDRO_HOMEPAGE}</url>")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CITANDRO_HOMEPAGE})
else()
  set(CITANDRO_APPSTREAM_HOMEPAGE "")
endif()

# Where a freedesktop.org desktop and Debian look for them.
if(UNIX AND NOT APPLE)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/citandro) # the package's name, as Debian wants it

  # A stripped install (the package's) drops the compiler's notes as well, as Debian does.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:citandro>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

  configure_file(resources/citandro.desktop.in ${generated}/${CITANDRO_APP_ID}.desktop @ONLY)
  configure_file(resources/citandro.metainfo.xml.in ${generated}/${CITANDRO_APP_ID}.metainfo.xml @ONLY)
  # Without a homepage, AppStream 1.0 (Debian 13) warns of its absence, and lintian with
  # it: the package then says why in a lintian override, where this system's AppStream
  # raises that warning, and only there (elsewhere lintian would report the override as
  # unused).
  if(NOT CITANDRO_HOMEPAGE)
    find_program(CITANDRO_APPSTREAMCLI appstreamcli)
    mark_as_advanced(CITANDRO_APPSTREAMCLI)
    if(CITANDRO_APPSTREAMCLI)
      execute_process(COMMAND ${CITANDRO_APPSTREAMCLI} validate --no-net --pedantic
        ${generated}/${CITANDRO_APP_ID}.metainfo.xml OUTPUT_VARIABLE validation ERROR_VARIABLE validation)
      if(validation MATCHES "url-homepage-missing")
        install(FILES resources/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME citandro)
      endif()
    endif()
  endif()
  install(FILES ${generated}/${CITANDRO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${generated}/${CITANDRO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 32 48 64 128 256)
    install(FILES resources/icons/citandro-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${CITANDRO_APP_ID}.png)
  endforeach()
  install(FILES resources/icons/citandro.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${CITANDRO_APP_ID}.svg)

  debian_date(CITANDRO_RELEASE_DATE_RFC2822 ${CITANDRO_RELEASE_DATE})
  configure_file(resources/debian/changelog.in ${generated}/doc/changelog @ONLY)
  configure_file(docs/man/citandro.1.in ${generated}/man/man1/citandro.1 @ONLY)
  configure_file(docs/man/es/citandro.1.in ${generated}/man/es/man1/citandro.1 @ONLY)

  # Manual pages and the changelog compressed as Debian compresses them: -9, and -n
  # for no name or time stamp inside, so that the same sources give the same bytes.
  find_program(CITANDRO_GZIP gzip REQUIRED)
  mark_as_advanced(CITANDRO_GZIP)
  set(compressed "")
  foreach(file doc/changelog man/man1/citandro.1 man/es/man1/citandro.1)
    add_custom_command(OUTPUT ${generated}/${file}.gz
      COMMAND ${CITANDRO_GZIP} -9n --force --keep ${generated}/${file}
      DEPENDS ${generated}/${file}
      VERBATIM)
    list(APPEND compressed ${generated}/${file}.gz)
  endforeach()
  add_custom_target(citandro_compressed ALL DEPENDS ${compressed})
  install(FILES ${generated}/man/man1/citandro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${generated}/man/es/man1/citandro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
  install(FILES ${generated}/doc/changelog.gz resources/debian/copyright DESTINATION ${docdir})
endif()

# cpack -G DEB: a Debian package whose dependencies are the system's Qt libraries
# the program links (found by dpkg-shlibdeps, from dpkg-dev), plus what it needs at
# run time without linking it: the X11 platform plugin (only recommended by Qt's
# own package), the faces with Arial's metrics, and Qt's Spanish texts.
set(CPACK_PACKAGE_NAME citandro)
set(CPACK_PACKAGE_VERSION ${CITANDRO_RELEASE})
set(CPACK_PACKAGE_VENDOR "The Citandro developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guía de referencias bibliográficas APA / APA reference guide")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CITANDRO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Liberation Sans 2 under its name on either release (scripts/common.sh says which).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${platform_plugins_package}, \
${liberation_package} (>= ${liberation_version}) | ${liberation_package_before_debian13}, ${translations_package}")
include(CPack)
