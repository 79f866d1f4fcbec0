# Helpers shared by tests/ and bench/.
include(GoogleTest)

# tolmerin_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every test case becomes its own ctest test, run headless.
function(tolmerin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  tolmerin_require_targets(${name} "test library" ${ARG_LIBS})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The discovered tests' properties pass through several list expansions, so a value holding a
  # list ("A=1;B=2") arrives split and its second item is lost: each variable has a property of its
  # own, ENVIRONMENT the one and ENVIRONMENT_MODIFICATION the other.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "TOLMERIN_TEST_DATA=set:${CMAKE_SOURCE_DIR}/tests/data"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tolmerin_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(tolmerin_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  tolmerin_require_targets(${name} "benchmark library" ${ARG_LIBS})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# Adds the outermost subfolders (at any depth) of the current folder that have a CMakeLists.txt;
# a folder with its own CMakeLists.txt adds whatever lies below it itself.
function(tolmerin_add_subfolders)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  set(added "")
  foreach(list IN LISTS lists)
    get_filename_component(dir ${list} DIRECTORY)
    set(nested FALSE)
    foreach(outer IN LISTS added)
      string(FIND "${dir}/" "${outer}/" at)
      if(at EQUAL 0)
        set(nested TRUE)
      endif()
    endforeach()
    if(NOT nested)
      add_subdirectory(${dir})
      list(APPEND added ${dir})
    endif()
  endforeach()
endfunction()

# tolmerin_add_module_tests(<exe> LIBS <targets...>): every .cpp of the folder in one test program.
# Several people add test files to tests/frame and tests/designer at once, so their lists are not
# hand-kept.
function(tolmerin_add_module_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources OR NOT ARG_LIBS)
    message(FATAL_ERROR "${name}: needs test sources in ${CMAKE_CURRENT_SOURCE_DIR} and LIBS")
  endif()
  tolmerin_add_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()
