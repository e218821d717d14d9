# SPDX-License-Identifier: GPL-3.0-or-later
# The folders keep to their layers: no file in FOLDERS (outside EXCLUDE) includes what the
# regular expression FORBIDDEN matches. Run as a test:
#   cmake -DSOURCE_DIR=<checkout> "-DFOLDERS=engine betting options" [-DEXCLUDE=sim/cli]
#         -DFORBIDDEN=<regex of the include's target> -P tests/Includes.cmake
# It names every include that breaks the rule and fails when there is one.
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]")
separate_arguments(FOLDERS)
set(found 0)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp
       ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.cc)
  foreach(source ${sources})
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    if(EXCLUDE AND name MATCHES "^${EXCLUDE}/")
      continue()
    endif()
    file(STRINGS ${source} lines REGEX "${include_line}(${FORBIDDEN})")
    foreach(line ${lines})
      message("${name}: ${line}")
      math(EXPR found "${found} + 1")
    endforeach()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} include(s) across the layers")
endif()
