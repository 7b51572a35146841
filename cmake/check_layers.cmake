# Fails when a source under src/ includes a header from a layer above its own.
# The layers, from the bottom: text/ (characters, byte searches, whitespace);
# run/ (the run object, console, files, platform, line pass); the job folders
# lines/, renumber/, indent/ and xref/, which may use each other; driver/ (the
# command line, help, job table and main) on top.
#
#   cmake -DSOURCE_DIR=<src> -P cmake/check_layers.cmake
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(layer_text 0)
set(layer_run 1)
set(layer_lines 2)
set(layer_renumber 2)
set(layer_indent 2)
set(layer_xref 2)
set(layer_driver 3)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cc")
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED layer_${folder})
    string(APPEND faults "  ${source}: its folder ${folder}/ belongs to no layer\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(target STREQUAL "tests")
      continue()  # test support, for the tests beside the units
    endif()
    if(NOT DEFINED layer_${target})
      string(APPEND faults "  ${source}: includes ${header}, which belongs to no layer\n")
    elseif(layer_${target} GREATER layer_${folder})
      string(APPEND faults "  ${source}: includes ${header}, from the layer above\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that go up a layer:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "layers: ${count} sources, no include goes up")
