# Checks the layers on the sources; run as cmake -DROOT=<source tree> -P Lint.cmake. Fails
# when a file in platform/ includes a header of an area its own area may not see (the
# table in platform/layers.txt says which), lies in a folder the table does not name, or
# includes by a path that climbs out of its folder; when platform code other than
# audio_sdl includes SDL, or any of it includes Qt; when game, shell, dialog or control
# code includes a header that only the platform layer and the hosts may use; and when a
# file of a folder in the top's layers.txt includes a header of a folder it may not see.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(include_line "^[ \t]*#[ \t]*include[ \t]*")

# Prints each fault on a line of its own, as it stands, then fails with @p what.
function(tolvarin_lint_verdict faults what)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  if(count GREATER 0)
    message(FATAL_ERROR "${count} ${what}")
  endif()
endfunction()

# Appends to the list named @p out each include of the file @p f (relative to ROOT), in
# @p area of the table read last, that names an area under @p under which @p area does not
# see (and is no header its row names), or climbs out of its folder. @p extra is a regular
# expression of includes the area may not use at all, and @p reason says why.
function(tolvarin_layer_faults f area under extra reason out)
  set(faults ${${out}})
  file(STRINGS ${ROOT}/${f} lines REGEX "${include_line}[\"<]")
  foreach(l IN LISTS lines)
    if(l MATCHES "${include_line}\"(${under}([^/\"]+)/[^\"]*)\"" AND
       NOT CMAKE_MATCH_2 IN_LIST LAYER_SEES_${area} AND
       NOT CMAKE_MATCH_1 IN_LIST LAYER_HEADERS_${area})
      list(APPEND faults "${f}: ${l}  (${area} does not see ${CMAKE_MATCH_2})")
    elseif(l MATCHES "${include_line}\"[^\"]*\\.\\./")
      list(APPEND faults "${f}: ${l}  (a path that climbs out of its folder)")
    elseif(extra AND l MATCHES "${include_line}(${extra})")
      list(APPEND faults "${f}: ${l}  (${reason})")
    endif()
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

# The platform's areas (platform/layers.txt).
function(tolvarin_lint_platform)
  tolvarin_read_layers(${ROOT}/platform/layers.txt)
  set(bad "")
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/platform/*.cpp ${ROOT}/platform/*.h)
  foreach(f IN LISTS files)
    string(REGEX REPLACE "^platform/([^/]+)/.*" "\\1" area "${f}")
    if(NOT area IN_LIST LAYERS)
      list(APPEND bad "${f}: platform/${area} is not an area of platform/layers.txt")
      continue()
    endif()
    set(system "<Q[A-Za-z]*>")
    if(NOT area STREQUAL "audio_sdl")
      string(APPEND system "|<SDL")
    endif()
    tolvarin_layer_faults(${f} ${area} "platform/" "${system}"
                          "only host/qt includes Qt, only audio_sdl SDL" bad)
  endforeach()
  tolvarin_lint_verdict("${bad}" "includes against the platform's layers")
endfunction()

# Game, shell, dialog and control code reach time, randomness, files, sound and windows
# only through the platform layer.
function(tolvarin_lint_system_headers)
  set(bad "")
  set(forbidden "<Q[A-Za-z]*>|<SDL|<chrono>|<random>|<thread>|<fstream>|<cstdio>|<stdio\\.h>|<ctime>|<time\\.h>")
  foreach(dir game shell dialogs hovercommand)
    file(GLOB_RECURSE files ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
    foreach(f IN LISTS files)
      file(STRINGS ${f} lines REGEX "${include_line}(${forbidden})")
      foreach(l IN LISTS lines)
        list(APPEND bad "${f}: ${l}")
      endforeach()
    endforeach()
  endforeach()
  tolvarin_lint_verdict("${bad}" "platform-only headers used outside the platform layer")
endfunction()

# The program's folders (layers.txt at the top).
function(tolvarin_lint_program)
  tolvarin_read_layers(${ROOT}/layers.txt)
  set(bad "")
  foreach(folder IN LISTS LAYERS)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    foreach(f IN LISTS files)
      tolvarin_layer_faults(${f} ${folder} "" "" "" bad)
    endforeach()
  endforeach()
  tolvarin_lint_verdict("${bad}" "includes against the program's layers")
endfunction()

tolvarin_lint_platform()
tolvarin_lint_system_headers()
tolvarin_lint_program()
message(STATUS "platform boundary and program layers clean")
