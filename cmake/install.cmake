# The game finds its assets from its own place, so the installed tree may be moved as a whole.
install(TARGETS ostrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets DESTINATION ${OSTREL_INSTALL_SHARE_DIR} PATTERN "*.sound" EXCLUDE)
install(DIRECTORY ${OSTREL_SHARE_DIR}/generated DESTINATION ${OSTREL_INSTALL_SHARE_DIR})
install(FILES packaging/ostrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ostrel.svg)
