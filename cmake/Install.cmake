# The program looks for its assets in ../share/vorl, so the prefix can be moved as a whole.
set(icon ${CMAKE_BINARY_DIR}/vorl.png)
file(GLOB_RECURSE art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.art)
add_custom_command(OUTPUT ${icon} COMMAND bake icon ${icon} ${art} DEPENDS bake ${art}
                   COMMENT "Baking the icon" VERBATIM)
add_custom_target(icon DEPENDS ${icon})
add_dependencies(vorl icon)

install(TARGETS vorl DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/vorl)
install(FILES packaging/vorl.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
