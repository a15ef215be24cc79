# The installation, in the GNU folders under the prefix:
#   lib/tolvarin/                   the program folder: Tolvarin23 and its libraries, and
#                                   links to its data under the names the game uses
#   share/tolvarin/                 the data: TLWAVS/, BGMusic/, base.cur, TLHelp23.hlp
#   bin/tolvarin                    a link to the program, which finds its folder itself
#   share/applications/tolvarin.desktop and share/icons/hicolor/NxN/apps/tolvarin.png
# The program folder may be read-only there: settings and top-score tables then go to the
# user's own folders. Every link is relative, so that a packager's staged tree (DESTDIR) and a
# moved prefix work alike.
set(id ${TOLVARIN_DESKTOP_ID})
set(program_folder ${CMAKE_INSTALL_LIBDIR}/${id})
set(data_folder ${CMAKE_INSTALL_DATADIR}/${id})
set(built ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

install(TARGETS Tolvarin23 RUNTIME DESTINATION ${program_folder})
install(TARGETS tolvarin_platform Kantrel tolvarin_print LIBRARY DESTINATION ${program_folder})
if(TARGET tolvarin_sound)
  install(TARGETS tolvarin_sound LIBRARY DESTINATION ${program_folder})
endif()
install(DIRECTORY ${built}/TLWAVS ${built}/BGMusic DESTINATION ${data_folder})
install(FILES ${built}/base.cur ${built}/TLHelp23.hlp DESTINATION ${data_folder})

# A relative link in the prefix's @p folder, named @p name, to @p target in the prefix.
set(links ${CMAKE_BINARY_DIR}/install-links)
function(tolvarin_install_link folder name target)
  file(RELATIVE_PATH to /prefix/${folder} /prefix/${target})
  file(MAKE_DIRECTORY ${links}/${folder})
  file(CREATE_LINK ${to} ${links}/${folder}/${name} SYMBOLIC)
  install(FILES ${links}/${folder}/${name} DESTINATION ${folder})
endfunction()
foreach(name TLWAVS BGMusic base.cur TLHelp23.hlp)
  tolvarin_install_link(${program_folder} ${name} ${data_folder}/${name})
endforeach()
tolvarin_install_link(${CMAKE_INSTALL_BINDIR} ${id} ${program_folder}/Tolvarin23)

foreach(side IN LISTS TOLVARIN_ICON_SIDES)
  install(FILES ${TOLVARIN_ICON_FOLDER}/${side}x${side}.png RENAME ${id}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
# The menu entry starts the program by its full path, which only the prefix given to the
# install step tells.
set(entry ${CMAKE_INSTALL_DATADIR}/applications/${id}.desktop)
install(CODE "
  set(command \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${id}\")
  set(id ${id})
  set(entry \"\${CMAKE_INSTALL_PREFIX}/${entry}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/app/tolvarin.desktop.in\" \"\$ENV{DESTDIR}\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
