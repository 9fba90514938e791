# What `cmake --install` puts under the prefix, and the two Debian packages CPack makes of it.
#
# tandrelle (component "game"):
#   games/tandrelle                                the game
#   share/tandrelle/assets/                        the generated assets, found beside the executable
#   share/applications/tandrelle.desktop           the desktop entry
#   share/icons/hicolor/256x256/apps/tandrelle.png the icon, drawn by the asset generator
#   share/man/man6/tandrelle.6.gz                  the manual page
#   share/doc/tandrelle/{copyright,changelog.gz}
# tandrelle-relay (component "relay", in the package only: its service belongs to the system):
#   sbin/tandrelle-relay, share/man/man8/tandrelle-relay.8.gz, share/doc/tandrelle-relay/...
#   /lib/systemd/system/tandrelle-relay.service    a dynamic user, hardened
#   /etc/default/tandrelle-relay                   its port and client limits (a conffile)
include(GNUInstallDirs)

set(TANDRELLE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>"
    CACHE STRING "The packages' maintainer, \"Name <address>\" (default: DEBFULLNAME and DEBEMAIL)")
if(TANDRELLE_MAINTAINER STREQUAL " <>")
    set(TANDRELLE_MAINTAINER "Vantorel Games <packages@vantorel.com>" CACHE STRING "" FORCE)
endif()

set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# Manual pages and changelogs compressed as Debian wants them: gzip -9 without a time stamp.
function(tandrelle_gzip_file source output)
    add_custom_command(OUTPUT ${output} COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${source} ${output}
                       DEPENDS ${source} VERBATIM)
endfunction()

function(tandrelle_package_docs package component)
    set(PACKAGE ${package})
    set(VERSION ${PROJECT_VERSION})
    set(MAINTAINER ${TANDRELLE_MAINTAINER})
    configure_file(${PACKAGING_DIR}/changelog.in ${PACKAGING_OUT}/${package}/changelog @ONLY)
    tandrelle_gzip_file(${PACKAGING_OUT}/${package}/changelog ${PACKAGING_OUT}/${package}/changelog.gz)
    install(FILES ${PACKAGING_DIR}/copyright ${PACKAGING_OUT}/${package}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} ${ARGN})
endfunction()

function(tandrelle_manual_page page section component)
    set(VERSION ${PROJECT_VERSION})
    configure_file(${PACKAGING_DIR}/${page} ${PACKAGING_OUT}/man/${page} @ONLY)
    get_filename_component(name ${page} NAME)
    tandrelle_gzip_file(${PACKAGING_OUT}/man/${page} ${PACKAGING_OUT}/man/${name}.gz)
    install(FILES ${PACKAGING_OUT}/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
            COMPONENT ${component} ${ARGN})
endfunction()

# --- the game ---
install(TARGETS tandrelle RUNTIME DESTINATION games COMPONENT game)
install(DIRECTORY ${TANDRELLE_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tandrelle/assets COMPONENT game)
install(FILES ${PACKAGING_DIR}/game/tandrelle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${TANDRELLE_ASSETS_DIR}/etc/tandrelle_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME tandrelle.png COMPONENT game)
tandrelle_manual_page(game/tandrelle.6 6 game)
tandrelle_package_docs(tandrelle game)

# --- the relay: left out of a plain `cmake --install`, whose prefix may not own /etc ---
install(TARGETS tandrelle-relay RUNTIME DESTINATION ${CMAKE_INSTALL_SBINDIR} COMPONENT relay EXCLUDE_FROM_ALL)
install(FILES ${PACKAGING_DIR}/relay/tandrelle-relay.service DESTINATION /lib/systemd/system COMPONENT relay
        EXCLUDE_FROM_ALL)
install(FILES ${PACKAGING_DIR}/relay/tandrelle-relay.default DESTINATION /etc/default RENAME tandrelle-relay
        COMPONENT relay EXCLUDE_FROM_ALL)
tandrelle_manual_page(relay/tandrelle-relay.8 8 relay EXCLUDE_FROM_ALL)
tandrelle_package_docs(tandrelle-relay relay EXCLUDE_FROM_ALL)

add_custom_target(package_files ALL DEPENDS ${PACKAGING_OUT}/man/tandrelle.6.gz ${PACKAGING_OUT}/man/tandrelle-relay.8.gz
                  ${PACKAGING_OUT}/tandrelle/changelog.gz ${PACKAGING_OUT}/tandrelle-relay/changelog.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandrelle)
set(CPACK_PACKAGE_VENDOR "Vantorel")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tandrelle)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game relay)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# gzip packs the already compressed pictures nearly as small as xz, in a fraction of the time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TANDRELLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vantorel.com/")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME tandrelle)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_COMPONENT_GAME_DESCRIPTION "portrait brick-breaker: aim, shoot and break the numbered blocks
Drag to aim and release to fire a volley of balls from the bottom of the
board; the balls bounce through a physics world and wear down the numbered
blocks until they break. After each shot the blocks move one row down, and
the game is lost when a block reaches the bottom line. Special blocks explode,
fire lasers, release extra balls, warp or scatter balls, or cannot be broken.
.
Numbered stages scored with one to three stars, a hundred-balls mode, an
endless classic mode and a timed versus mode against a live opponent (through
tandrelle-relay) or a recorded one. Rubies, items, 25 ball skins, presents
and a shop around play, in 16 languages. Plays in a window or headless.")
# The fonts every language falls back on are read from their system paths at run time. The
# libraries are what dpkg-shlibdeps finds on Debian 12, written out because it takes most of a
# minute; `cpack -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=ON` adds its own findings.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-droid-fallback, fonts-noto-core, fonts-wqy-microhei, libbox2d2 (>= 2.4.1), \
libc6 (>= 2.35), libfreetype6 (>= 2.2.1), libgcc-s1 (>= 3.0), libharfbuzz0b (>= 1.6.0), libjsoncpp25 (>= 1.9.5), \
libpng16-16 (>= 1.6.2-1), libthai0 (>= 0.1.25), libsdl2-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0 (>= 2.6.0), libstdc++6 (>= 11), \
libwebp7 (>= 1.2.4)")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "xdg-utils")

set(CPACK_DEBIAN_RELAY_PACKAGE_NAME tandrelle-relay)
set(CPACK_DEBIAN_RELAY_PACKAGE_SECTION net)
set(CPACK_COMPONENT_RELAY_DESCRIPTION "versus relay for the Tandrelle brick-breaker
Pairs the versus players of running Tandrelle games into rooms and carries
their matches over UDP: the map pick, the per-second block counts, rematch
requests and leaving go to the opponent only. Misbehaving clients are dropped
without ending other rooms, and a lost player keeps the seat for a reconnect.
.
Comes with a systemd service that runs the relay as a dynamic user with the
usual hardening; its port and client limits are set in
/etc/default/tandrelle-relay.")
set(CPACK_DEBIAN_RELAY_PACKAGE_DEPENDS "libc6 (>= 2.34), libenet7 (>= 1.3.17), libgcc-s1 (>= 3.0), libstdc++6 (>= 11)")
set(CPACK_DEBIAN_RELAY_PACKAGE_CONTROL_EXTRA ${PACKAGING_DIR}/relay/conffiles)
include(CPack)
