# cmake -DBUILD_DIR=... -DOUT=... -DVERSION=... -P check_freedesktop_files.cmake
# Lays out the "freedesktop" part of the install under OUT and checks it as a
# desktop and a software centre would read it.
set(id app.tavlo.TavloDesktop)
set(problems)

file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component freedesktop --prefix ${OUT}/usr
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing the freedesktop files failed")
endif()
set(share ${OUT}/usr/share)

# The validators of the freedesktop and AppStream specifications; the tree
# check also reads the metainfo together with the menu entry it launches.
foreach(check
    "desktop-file-validate|${share}/applications/${id}.desktop"
    "appstreamcli|validate-tree|--no-net|${OUT}")
  string(REPLACE "|" ";" command "${check}")
  list(GET command 0 tool)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    message(FATAL_ERROR "${tool} is missing: run scripts/install-deps.sh")
  endif()
  list(REMOVE_AT command 0)
  execute_process(COMMAND ${tool_path} ${command}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(APPEND problems "${tool} rejects the file:\n${out}")
  endif()
  unset(tool_path)
endforeach()

# The menu entry's icon is in the hicolor theme at every size, each PNG as
# large as its folder says.
file(STRINGS ${share}/applications/${id}.desktop icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
if(NOT EXISTS ${share}/icons/hicolor/scalable/apps/${icon}.svg)
  list(APPEND problems "no scalable icon named '${icon}'")
endif()
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${icon}.png)
  if(NOT EXISTS ${png})
    list(APPEND problems "no ${size}x${size} icon named '${icon}'")
    continue()
  endif()
  # Width and height: two big-endian numbers at bytes 16 to 23 of a PNG.
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    list(APPEND problems "the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

# The newest release the metainfo names is this version.
file(READ ${share}/metainfo/${id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
  list(APPEND problems "the metainfo names no release")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  list(APPEND problems "the metainfo's newest release is ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()

# So does the package's changelog.
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^tavlo-desktop \\(([^)]+)\\)")
  list(APPEND problems "the changelog's first line names no version: ${first}")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  list(APPEND problems "the changelog's newest version is ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "the menu entry, metainfo and icons are sound")
