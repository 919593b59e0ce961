# Installed the Linux way, and packed as a Debian package by `make package`.
set(HAVERLET_APP_ID io.github.haverlet.Haverlet)

install(TARGETS haverlet haverlet-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/linux/${HAVERLET_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/linux/${HAVERLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/linux/${HAVERLET_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${HAVERLET_APP_ID}.xml)
foreach(size 16 32 48 128 256)
  install(FILES resources/images/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${HAVERLET_APP_ID}.png)
endforeach()
install(FILES resources/images/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HAVERLET_APP_ID}.svg)
install(FILES resources/images/backup-file.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes RENAME application-x-haverlet-backup.svg)

# What Debian asks of every package: the copyright and a compressed changelog.
set(HAVERLET_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/haverlet)
set(HAVERLET_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${HAVERLET_CHANGELOG}
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/linux/changelog > ${HAVERLET_CHANGELOG}
                   DEPENDS ${PROJECT_SOURCE_DIR}/resources/linux/changelog VERBATIM)
add_custom_target(haverlet_changelog ALL DEPENDS ${HAVERLET_CHANGELOG})
install(FILES resources/linux/copyright ${HAVERLET_CHANGELOG} DESTINATION ${HAVERLET_DOC_DIR})

# The manual pages, written from what each built program prints for --help so
# that they list exactly its commands and options.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(HAVERLET_MAN_PAGES)
foreach(program haverlet haverlet-cli)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/make-man.py $<TARGET_FILE:${program}>
                             ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR}/resources/linux/changelog ${page}
                     COMMAND gzip -9nf ${page}
                     DEPENDS ${program} ${PROJECT_SOURCE_DIR}/scripts/make-man.py
                             ${PROJECT_SOURCE_DIR}/resources/linux/changelog
                     VERBATIM)
  list(APPEND HAVERLET_MAN_PAGES ${page}.gz)
endforeach()
add_custom_target(haverlet_man_pages ALL DEPENDS ${HAVERLET_MAN_PAGES})
install(FILES ${HAVERLET_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME haverlet)
set(CPACK_PACKAGE_VENDOR "The Haverlet developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Haverlet developers <maintainers@haverlet.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "book keeping for a landlord who lets rooms")
# CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Haverlet keeps the books of a landlord who lets rooms to tenants: the\n\
tenants, their monthly rent, the shared bills divided among them, late\n\
fees, payments spread over the open bills, a deposit ledger per tenant\n\
and every tenant's balance, with reports, bills by mail or on paper and\n\
password-protected backups. The command line haverlet-cli works on the\n\
same books.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://haverlet.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its SQLite driver as a plug-in, and QtKeychain the Secret Service's
# library (for the SMTP password), which shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libsecret-1-0")
# Fonts for the names in other scripts on reports and bills.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
