# `cmake --install` lays the game out as a desktop finds it: the program, its data and its sounds in one folder of
# their own (the program looks for them beside itself), a link to it on the PATH, a menu entry and an icon.
#   cmake --install build/release --prefix ~/.local            for one user
#   sudo cmake --install build/release --prefix /usr/local     for everyone
# scripts/install does either, and removes the game again.

set(game_folder lib/drophop)

install(TARGETS drophop RUNTIME DESTINATION ${game_folder})
# The sound recipes are only read by the build.
install(DIRECTORY data/ DESTINATION ${game_folder}/data PATTERN sound EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sound/ DESTINATION ${game_folder}/sound FILES_MATCHING PATTERN "*.wav")
install(FILES data/art/icons/coin.svg DESTINATION share/icons/hicolor/scalable/apps RENAME drophop.svg)

# The link and the menu entry name the prefix given to the install, which need not be the one of the build.
install(CODE "set(desktop_template \"${CMAKE_SOURCE_DIR}/cmake/drophop.desktop.in\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
  file(CREATE_LINK ../lib/drophop/drophop "${root}/bin/drophop" SYMBOLIC)
  # Quoted as a menu entry's command must be, so that a prefix with blanks or the like still starts the game.
  set(game_link "${CMAKE_INSTALL_PREFIX}/bin/drophop")
  string(REPLACE "\\" "\\\\\\\\" game_link "${game_link}")
  foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" game_link "${game_link}")
  endforeach()
  string(REPLACE "%" "%%" game_link "${game_link}")
  set(game_link "\"${game_link}\"")
  configure_file("${desktop_template}" "${root}/share/applications/drophop.desktop" @ONLY)
  message(STATUS "Linking: ${root}/bin/drophop")
  message(STATUS "Writing: ${root}/share/applications/drophop.desktop")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/bin/drophop"
       "${CMAKE_INSTALL_PREFIX}/share/applications/drophop.desktop")
]])
