# Where an installed game puts itself, as a distribution puts its games: the
# program in games/, its pictures, music, sounds and scenario file in
# share/games/kestrovan5/. Both are relative to the install prefix, and the
# program finds its data from its own folder, so a prefix moved as a whole
# keeps working.
include(GNUInstallDirs)
set(KV_INSTALL_GAMESDIR "games" CACHE STRING "Where the game's program is installed (below the prefix)")
set(KV_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/kestrovan5" CACHE STRING
    "Where the game's data is installed (below the prefix)")
cmake_path(ABSOLUTE_PATH KV_INSTALL_GAMESDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE kv_games_full)
cmake_path(ABSOLUTE_PATH KV_INSTALL_GAMEDATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE kv_data_full)
file(RELATIVE_PATH KV_DATA_FOLDER_FROM_PROGRAM "${kv_games_full}" "${kv_data_full}")

# The game's name on the desktop: its desktop entry, icon and metainfo.
set(KV_APP_ID "net.example.kestrovan5")
# The icon theme's folders the build draws the icon into.
set(KV_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
