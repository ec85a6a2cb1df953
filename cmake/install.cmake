# The game finds its assets from its own place, so the installed tree may be moved as a whole.
install(TARGETS ostrel RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/ostrel PATTERN "*.sound" EXCLUDE)
install(DIRECTORY ${OSTREL_SHARE_DIR}/generated DESTINATION share/ostrel)
install(FILES packaging/ostrel.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ostrel.svg)

# What a player gets from the lines above, installed afresh and started from elsewhere.
add_test(NAME InstalledGameRunsFromAnywhere COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-install ${PROJECT_BINARY_DIR})
