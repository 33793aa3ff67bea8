# What `cmake --install` puts where, and the Debian packages made from the
# same rules (`cpack` in the build folder). The folders are set in
# InstallFolders.cmake.
set(kv_desktop_src ${PROJECT_SOURCE_DIR}/data/desktop)
set(kv_desktop_out ${CMAKE_BINARY_DIR}/desktop)
configure_file(${kv_desktop_src}/kestrovan5.desktop.in ${kv_desktop_out}/${KV_APP_ID}.desktop @ONLY)
configure_file(${kv_desktop_src}/kestrovan5.metainfo.xml.in ${kv_desktop_out}/${KV_APP_ID}.metainfo.xml @ONLY)
# Manual pages are installed compressed, as the system's own are.
add_custom_command(
  OUTPUT ${kv_desktop_out}/kestrovan.6.gz
  COMMAND gzip -9 -n -c ${kv_desktop_src}/kestrovan.6 > ${kv_desktop_out}/kestrovan.6.gz
  DEPENDS ${kv_desktop_src}/kestrovan.6
  VERBATIM)
add_custom_target(kv_manual ALL DEPENDS ${kv_desktop_out}/kestrovan.6.gz)

# The package's own documents, as Debian keeps them: the copyright file and
# the version history, compressed.
set(kv_doc_src ${PROJECT_SOURCE_DIR}/data/doc)
add_custom_command(
  OUTPUT ${kv_desktop_out}/changelog.gz
  COMMAND gzip -9 -n -c ${kv_doc_src}/changelog > ${kv_desktop_out}/changelog.gz
  DEPENDS ${kv_doc_src}/changelog
  VERBATIM)
add_custom_target(kv_changelog ALL DEPENDS ${kv_desktop_out}/changelog.gz)

# Two parts, a Debian package each: the program with its menu entry, icons
# and manual page ("game"), and the data the same on every architecture
# ("data"). `cmake --install` installs both.
install(TARGETS kestrovan RUNTIME DESTINATION ${KV_INSTALL_GAMESDIR} COMPONENT game)
install(FILES ${kv_desktop_out}/${KV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications
        COMPONENT game)
install(FILES ${kv_desktop_out}/${KV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo
        COMPONENT game)
install(DIRECTORY ${KV_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons COMPONENT game)
install(FILES ${kv_desktop_out}/kestrovan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
# The generated pictures, music, sounds and scenario file.
install(DIRECTORY ${KV_ASSET_DIR}/ DESTINATION ${KV_INSTALL_GAMEDATADIR} COMPONENT data)
foreach(component_package game:kestrovan5 data:kestrovan5-data)
  string(REPLACE ":" ";" pair ${component_package})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${kv_doc_src}/copyright ${kv_desktop_out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

# `cmake -P <build folder>/uninstall.cmake` (as root for a system prefix)
# removes what `cmake --install` put there, by its manifest, and the folders
# the game made; the uninstall target runs the same. Run as a script it
# builds nothing, so a root run leaves no file of root's in the build folder.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/uninstall.cmake CONTENT [[
set(MANIFEST "@CMAKE_BINARY_DIR@/install_manifest.txt")
set(PREFIX "@CMAKE_INSTALL_PREFIX@")
include("@PROJECT_SOURCE_DIR@/cmake/Uninstall.cmake")
]] @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake VERBATIM)

# The Debian packages' runtime needs: the libraries the program links are
# read off the program by dpkg-shlibdeps; the screens are laid out for the
# metrics of the fonts their texts are drawn in, which the program needs as
# much as its data; the sound library the program loads when it opens the
# sound device is recommended by the package that holds it on this machine.
# kv_owning_packages(out files...): the Debian packages that hold the files.
function(kv_owning_packages out)
  set(packages)
  foreach(file ${ARGN})
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND owner MATCHES "^([^:, ]+)")
      list(APPEND packages ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES packages)
  set(${out} ${packages} PARENT_SCOPE)
endfunction()

find_library(KV_SOUND_LIBRARY NAMES libSDL2-2.0.so.0 HINTS ${SDL2_LIBRARY_DIRS})
kv_owning_packages(kv_recommends ${KV_SOUND_LIBRARY})
list(JOIN kv_recommends ", " CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_PACKAGE_NAME kestrovan5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrovan 5 developers")
set(CPACK_PACKAGE_CONTACT "Kestrovan 5 developers <developers@kestrovan5.example.net>")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME kestrovan5)
# Each package's description: its summary line, then the extended text
# (cpack starts each of its lines with the one space Debian asks for).
set(CPACK_DEBIAN_GAME_DESCRIPTION "space trading and combat game
A single-player space trading and combat game: create a character, trade
18 goods across 24 star systems, fight turn-based ship, fleet and boarding
battles, take missions, run companies and a faction of your own, and retire
with a high score.")
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "kestrovan5-data (= ${PROJECT_VERSION}), fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME kestrovan5-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "space trading and combat game (data files)
The pictures, music, sounds and scenario file of Kestrovan 5, a
single-player space trading and combat game. They are the same on every
architecture; the game itself is in the package kestrovan5.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
configure_file(${PROJECT_SOURCE_DIR}/cmake/PackageDate.cmake.in ${CMAKE_BINARY_DIR}/CPackPackageDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackPackageDate.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageStrip.cmake)
include(CPack)
