# cmake -D COMMAND=<program;arguments...> -D NAME=<file name> [-D EXPECTED=<file>] -P TempOutputTest.cmake
#
# A program that writes a file, run as a test: "@OUTPUT@" in its arguments becomes NAME in a
# temporary folder of its own, removed at the end. The test fails when the program fails or
# writes nothing there, and, with EXPECTED, when the file differs from EXPECTED.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/TempFolder.cmake)
temp_folder(folder TempOutputTest)
set(output ${folder}/${NAME})
string(REPLACE "@OUTPUT@" "${output}" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE status)
set(problem "")
if(NOT status EQUAL 0)
  set(problem "${command} failed: ${status}")
elseif(NOT EXISTS ${output})
  set(problem "${command} wrote no ${NAME}")
elseif(EXPECTED)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output} ${EXPECTED} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    set(problem "the ${NAME} written differs from ${EXPECTED}")
  endif()
endif()
file(REMOVE_RECURSE ${folder})
if(problem)
  message(FATAL_ERROR "${problem}")
endif()
