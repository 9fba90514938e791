# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   bin/tandrelle                                  the game
#   share/tandrelle/assets/                        the generated assets, found beside the executable
#   share/applications/tandrelle.desktop           the desktop entry
#   share/icons/hicolor/256x256/apps/tandrelle.png the icon, drawn by the asset generator
include(GNUInstallDirs)

install(TARGETS tandrelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TANDRELLE_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tandrelle/assets)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tandrelle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TANDRELLE_ASSETS_DIR}/etc/tandrelle_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME tandrelle.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandrelle)
set(CPACK_PACKAGE_VENDOR "Vantorel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait brick-breaker: aim, shoot and break the numbered blocks")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tandrelle)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# gzip packs the already compressed pictures nearly as small as xz, in a fraction of the time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tandrelle developers <tandrelle@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The fonts every language falls back on are read from their system paths at run time. The
# libraries are what dpkg-shlibdeps finds on Debian 12, written out because it takes most of a
# minute; `cpack -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=ON` adds its own findings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-droid-fallback, fonts-noto-core, fonts-wqy-microhei, libbox2d2 (>= 2.4.1), \
libc6 (>= 2.35), libfreetype6 (>= 2.2.1), libgcc-s1 (>= 3.0), libharfbuzz0b (>= 1.6.0), libjsoncpp25 (>= 1.9.5), \
libpng16-16 (>= 1.6.2-1), libthai0 (>= 0.1.25), libsdl2-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0 (>= 2.6.0), libstdc++6 (>= 11), \
libwebp7 (>= 1.2.4)")
include(CPack)
