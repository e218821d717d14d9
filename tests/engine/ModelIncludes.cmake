# The model (engine/, betting/, options/) is plain C++: it includes no Qt header and nothing of
# the windows (ui/) or the simulator (sim/). Run as a test:
#   cmake -DSOURCE_DIR=<checkout> -P tests/engine/ModelIncludes.cmake
# It names every include that breaks the rule and fails when there is one.
set(forbidden [[^[ 	]*#[ 	]*include[ 	]*(<Q[A-Za-z0-9_]*[/>]|[<"](\.\./)*(ui|sim)/)]])
set(found 0)
foreach(folder engine betting options)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp
       ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.cc)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "${forbidden}")
    foreach(line ${lines})
      file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
      message("${name}: ${line}")
      math(EXPR found "${found} + 1")
    endforeach()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} include(s) of Qt, ui/ or sim/ in the model")
endif()
