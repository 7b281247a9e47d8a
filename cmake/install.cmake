# What `cmake --install build` gives a player: the game, its resources and an entry in the menu.
include(GNUInstallDirs)

install(TARGETS latchkey latchkey-notifier)
install(DIRECTORY resources DESTINATION ${CMAKE_INSTALL_DATADIR}/latchkey)
install(FILES packaging/latchkey.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/latchkey.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The path is relative to the program, so an installation can be moved.
file(RELATIVE_PATH installed_resources
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/latchkey/resources)
set_source_files_properties(
  src/device/folders.cpp
  PROPERTIES COMPILE_DEFINITIONS LATCHKEY_INSTALLED_RESOURCES="${installed_resources}")
