# Laid out as Debian lays out a game, so that under ~/.local nothing installed shares share/vorl with
# the saves. The program looks for its assets in ../share/games/vorl, so any prefix serves and can be
# moved as a whole. It goes to bin/, not games/, because only bin/ is on the path under ~/.local.
set(icon ${CMAKE_BINARY_DIR}/vorl.png)
file(GLOB_RECURSE art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.art)
add_custom_command(OUTPUT ${icon} COMMAND bake icon ${icon} ${art} DEPENDS bake ${art}
                   COMMENT "Baking the icon" VERBATIM)
add_custom_target(icon DEPENDS ${icon})
add_dependencies(vorl icon)

# Installing writes its record, install_manifest.txt, into the build. One that an install as another
# user, such as root, left there could not be written over, so it goes first, and the installs for
# one user and for everyone work in either order.
install(CODE "file(REMOVE \"${CMAKE_BINARY_DIR}/install_manifest.txt\")")
install(TARGETS vorl DESTINATION bin)
# The stamps only tell the build what is baked.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/games/vorl
        PATTERN ".*.stamp" EXCLUDE)
install(FILES packaging/vorl.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
# The letters of Chinese, Japanese and Korean are baked from these fonts, whose terms ask that their
# notices go with every copy.
foreach(font xfonts-wqy xfonts-baekmuk fonts-noto-cjk)
  install(FILES /usr/share/doc/${font}/copyright DESTINATION share/doc/vorl RENAME copyright.${font})
endforeach()

# Each install keeps its own record of what it installed, beside the script that removes them, so that
# removing the install for one user or for everyone leaves the other whole.
set(games_folder share/games/vorl)
install(FILES cmake/Uninstall.cmake DESTINATION ${games_folder} RENAME uninstall.cmake)
install(CODE "set(record \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${games_folder}/installed.txt\")")
install(CODE [[
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${record})
  list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" installed)
  file(WRITE ${record} "${installed}\n")
]])
