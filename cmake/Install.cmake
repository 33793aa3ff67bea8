# What `cmake --install` puts where, and the Debian package made from the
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

install(TARGETS kestrovan RUNTIME DESTINATION ${KV_INSTALL_GAMESDIR})
# The generated pictures, music, sounds and scenario file.
install(DIRECTORY ${KV_ASSET_DIR}/ DESTINATION ${KV_INSTALL_GAMEDATADIR})
install(FILES ${kv_desktop_out}/${KV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${kv_desktop_out}/${KV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${KV_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES ${kv_desktop_out}/kestrovan.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package's runtime needs: the libraries the program links are
# read off the program by dpkg-shlibdeps; the sound library the program
# loads when it opens the sound device, and the fonts its texts are drawn
# in, are recommended by the packages that hold them on this machine.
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
set(kv_font_files)
find_program(KV_FC_MATCH fc-match)
if(KV_FC_MATCH)
  foreach(family "DejaVu Sans" "Liberation Sans")
    execute_process(COMMAND ${KV_FC_MATCH} -f "%{file}" "${family}" OUTPUT_VARIABLE font ERROR_QUIET)
    if(font)
      list(APPEND kv_font_files ${font})
    endif()
  endforeach()
endif()
kv_owning_packages(kv_recommends ${KV_SOUND_LIBRARY} ${kv_font_files})
list(JOIN kv_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrovan5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrovan 5 developers")
set(CPACK_PACKAGE_CONTACT "Kestrovan 5 developers <developers@kestrovan5.example.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "space trading and combat game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "space trading and combat game
 A single-player space trading and combat game: create a character, trade
 18 goods across 24 star systems, fight turn-based ship, fleet and boarding
 battles, take missions, run companies and a faction of your own, and retire
 with a high score.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
