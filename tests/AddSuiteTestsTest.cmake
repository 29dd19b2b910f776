# cmake -D SCRIPT=<cmake/AddSuiteTests.cmake> -P AddSuiteTestsTest.cmake
#
# The suite registration against a listing of every shape GoogleTest prints: its main's first line,
# plain, value-parameterised and typed suites with their "  # ..." comments (one with a ";"),
# disabled suites and tests, and a suite of 40 tests. Every enabled test must be run by exactly one
# CTest test, no disabled one by any, no CTest test may run more than 16, and the 40 go in three;
# each goes through the runner (tests/RunSuite.py) under its own name.
cmake_minimum_required(VERSION 3.20)
# A folder of its own in the temporary folder, removed at the end.
include(${CMAKE_CURRENT_LIST_DIR}/TempFolder.cmake)
temp_folder(FOLDER AddSuiteTests)
set(listing "Running main() from ./googletest/src/gtest_main.cc\n"
            "Plain.\n  First\n  Second\n  DISABLED_Third\n"
            "States/Param.\n  Draws/Cruise  # GetParam() = 0x1; y\n  Draws/Climb  # GetParam() = 2\n"
            "Typed/0.  # TypeParam = int\n  Adds\n"
            "DISABLED_Off.\n  Anything\n"
            "Half/DISABLED_Off.\n  Anything\n"
            "Large.\n  DISABLED_Case0\n")
set(enabled Plain.First Plain.Second States/Param.Draws/Cruise States/Param.Draws/Climb Typed/0.Adds)
foreach(i RANGE 1 40)
  string(APPEND listing "  Case${i}\n")
  list(APPEND enabled Large.Case${i})
endforeach()
set(disabled Plain.DISABLED_Third DISABLED_Off.Anything Half/DISABLED_Off.Anything Large.DISABLED_Case0)
file(WRITE ${FOLDER}/listing.txt "${listing}")
file(WRITE ${FOLDER}/program "#!/bin/sh\ncat '${FOLDER}/listing.txt'\n")
file(CHMOD ${FOLDER}/program PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -D PROGRAM=${FOLDER}/program -D NAME=test_x -D OUT=${FOLDER}/suites.cmake
                -D PYTHON=python -D RUNNER=runner -P ${SCRIPT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the registration failed: ${status}")
endif()

# The tests of the listing that a GoogleTest filter (patterns joined by ":") names; a wildcard
# leaves the disabled ones out, as GoogleTest does.
function(selected filter out)
  string(REPLACE ":" ";" patterns "${filter}")
  set(found "")
  foreach(test IN LISTS enabled disabled)
    foreach(pattern IN LISTS patterns)
      string(REPLACE "." "\\." regex "${pattern}")
      string(REPLACE "*" ".*" regex "${regex}")
      if(test MATCHES "^${regex}$" AND NOT (pattern MATCHES "\\*" AND test IN_LIST disabled))
        list(APPEND found "${test}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(problems "")
set(runs "")
set(names "")
macro(add_test name python runner named program filter)
  if(NOT "${python}" STREQUAL "python" OR NOT "${runner}" STREQUAL "runner" OR NOT "${named}" STREQUAL "${name}")
    string(APPEND problems "${name} is not run by the runner under its own name\n")
  endif()
  selected("${filter}" tests)
  list(LENGTH tests count)
  if(count EQUAL 0 OR count GREATER 16)
    string(APPEND problems "${name} runs ${count} tests\n")
  endif()
  list(APPEND runs ${tests})
  list(APPEND names "${name}")
endmacro()
macro(set_tests_properties)
endmacro()
include(${FOLDER}/suites.cmake)

foreach(test IN LISTS enabled disabled)
  set(left ${runs})
  list(FILTER left INCLUDE REGEX "^${test}$")
  list(LENGTH left times)
  if(test IN_LIST enabled AND NOT times EQUAL 1)
    string(APPEND problems "${test} is run ${times} times\n")
  elseif(test IN_LIST disabled AND NOT times EQUAL 0)
    string(APPEND problems "the disabled ${test} is named\n")
  endif()
endforeach()
if(NOT "test_x:Large:3" IN_LIST names OR "test_x:Large:4" IN_LIST names)
  string(APPEND problems "the suite of 40 tests is not run in three parts\n")
endif()
file(REMOVE_RECURSE ${FOLDER})
if(problems)
  message(FATAL_ERROR "${problems}registered: ${names}")
endif()
