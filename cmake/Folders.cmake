# Source folders in build order. A folder joins the build once it has a CMakeLists.txt.
set(PLANDOR_SOURCE_FOLDERS
  platform base scenario navdata app panels ecam/items ecam/pages ecam/a320 ecam/units pfd nd banner
  fcc fmgs app/shell tools)
# Folders that need Qt and stay out of the fuzz build.
set(PLANDOR_QT_FOLDERS app panels ecam/items ecam/pages ecam/a320 ecam/units pfd nd banner app/shell tools)

macro(plandor_add_source_folders)
  foreach(folder IN LISTS PLANDOR_SOURCE_FOLDERS)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      if(PLANDOR_QT OR NOT folder IN_LIST PLANDOR_QT_FOLDERS)
        add_subdirectory(${folder})
      endif()
    endif()
  endforeach()
endmacro()

# The .cpp files of the current folder and of the given subfolders.
function(plandor_folder_sources out)
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARGN)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB found CONFIGURE_DEPENDS ${patterns})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# plandor_library(<target> [SUBFOLDERS ...] [DEPS ...]): one static library from every source of
# the folder and of the subfolders named; a folder that holds headers only gives an interface
# library.
function(plandor_library target)
  cmake_parse_arguments(ARG "" "" "SUBFOLDERS;DEPS" ${ARGN})
  plandor_folder_sources(sources ${ARG_SUBFOLDERS})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# plandor_test(<folder-name> [QT] DEPS ...): one GoogleTest program from every test source of the
# folder. QT gives it the main that holds one Qt application object for the whole run.
function(plandor_test name)
  cmake_parse_arguments(ARG "QT" "" "SUBFOLDERS;DEPS" ${ARGN})
  plandor_folder_sources(sources ${ARG_SUBFOLDERS})
  set(target test_${name})
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/LeakSuppressions.cpp)
  if(ARG_QT)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_link_libraries(${target} PRIVATE platform_qt GTest::gtest)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} build_paths GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# build_paths: the library of tests/support/BuildPaths.h, generated for this build folder. No
# compile line holds an absolute path of the checkout, so a clone in another folder compiles from
# the cache; only this one source differs between build folders.
function(plandor_build_paths)
  set(PLANDOR_PATH_SOURCE ${CMAKE_SOURCE_DIR})
  set(PLANDOR_PATH_BUILD ${CMAKE_BINARY_DIR})
  set(PLANDOR_PATH_BITMAPS ${PLANDOR_GENERATED_BITMAPS})
  set(PLANDOR_PATH_PROBE "")
  if(TARGET recordprobe)
    set(PLANDOR_PATH_PROBE "$<TARGET_FILE:recordprobe>")
  endif()
  set(PLANDOR_PATH_FCCSTEP "")
  if(TARGET fccstep)
    set(PLANDOR_PATH_FCCSTEP "$<TARGET_FILE:fccstep>")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/tests/support/BuildPaths.cpp.in ${CMAKE_BINARY_DIR}/BuildPaths.cpp.gen @ONLY)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/BuildPaths.cpp INPUT ${CMAKE_BINARY_DIR}/BuildPaths.cpp.gen)
  add_library(build_paths STATIC ${CMAKE_BINARY_DIR}/BuildPaths.cpp)
  target_include_directories(build_paths PUBLIC ${CMAKE_SOURCE_DIR}/tests)
endfunction()
