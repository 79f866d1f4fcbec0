# The module libraries and the layer check that keeps their includes to what each one links.
#
# A module is one library target in one folder, declared with tolmerin_add_module_library. The top
# CMakeLists.txt adds the module folders lowest layer first, so a module can depend only on modules
# added before it: a dependency that is not (yet) a target stops the configure step.
#
# Internal headers: a module keeps the headers that only its own sources may use in <folder>/internal/
# and includes them as "internal/name.h". Only the module's own targets have <folder> on their
# include path, so that spelling does not resolve anywhere else; the layer check
# (Layers.IncludesMatchTheBuild) refuses the other spelling, "<folder>/internal/name.h", everywhere.
# To make a header internal: move it to <folder>/internal/ and change its includes to "internal/...".
#
# Test-only libraries (tolmerin_add_test_library) live beside their module, may use its internal
# headers, and can be linked by tests only: never by a module, so never into libqosimex.so.

set_property(GLOBAL PROPERTY TOLMERIN_MODULE_TARGETS "")

# tolmerin_add_module_library(<target> [SOURCES <files...>] [EXCLUDE <files...>] [DEPENDS <targets...>])
# SOURCES: the module's files (.cpp, and headers that have no .cpp of their own); without it, every
# .cpp of the folder except those in EXCLUDE (several people add files to frame/ and designer/ at
# once, so their lists are not hand-kept). DEPENDS: module targets and imported targets (Qt6::Gui,
# SQLite::SQLite3, ...) the module's includes use; each must already exist.
function(tolmerin_add_module_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXCLUDE;DEPENDS" ${ARGN})
  _tolmerin_add_library(${target} MODULE "${ARG_SOURCES}" "${ARG_EXCLUDE}" "${ARG_DEPENDS}")
endfunction()

# tolmerin_add_test_library(<target> SOURCES <files...> DEPENDS <targets...>)
# Test support that belongs to a module (scripted answers, states only tests make).
function(tolmerin_add_test_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "${target}: a test library names its SOURCES")
  endif()
  _tolmerin_add_library(${target} TEST "${ARG_SOURCES}" "" "${ARG_DEPENDS}")
endfunction()

# Stops the configure step when a name in a dependency list is not a target; kind and who say where.
function(tolmerin_require_targets who kind)
  foreach(name IN LISTS ARGN)
    if(NOT TARGET ${name})
      message(FATAL_ERROR
        "${who}: unknown ${kind} '${name}' (a module must be added in TOLMERIN_MODULES before the "
        "modules and tests that use it)")
    endif()
  endforeach()
endfunction()

function(_tolmerin_add_library target kind sources exclude depends)
  tolmerin_require_targets(${target} dependency ${depends})
  foreach(dep IN LISTS depends)
    get_property(dep_kind TARGET ${dep} PROPERTY TOLMERIN_KIND)
    if(dep_kind STREQUAL "TEST" AND kind STREQUAL "MODULE")
      message(FATAL_ERROR "${target}: '${dep}' is a test library; only tests may link it")
    endif()
  endforeach()
  if(NOT sources)
    file(GLOB sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(exclude)
      list(REMOVE_ITEM sources ${exclude})
    endif()
  endif()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(NOT compiled)
    message(FATAL_ERROR "${target}: no .cpp in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${depends})

  # What the layer check needs: the folder, the files the target owns, what it links, whether Qt is
  # within its reach.
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(uses_qt FALSE)
  foreach(dep IN LISTS depends)
    get_property(dep_qt TARGET ${dep} PROPERTY TOLMERIN_USES_QT)
    if(dep MATCHES "^Qt6::" OR dep_qt)
      set(uses_qt TRUE)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES
    TOLMERIN_KIND ${kind} TOLMERIN_FOLDER "${folder}" TOLMERIN_FILES "${sources}"
    TOLMERIN_DEPENDS "${depends}" TOLMERIN_USES_QT ${uses_qt})
  set_property(GLOBAL APPEND PROPERTY TOLMERIN_MODULE_TARGETS ${target})
endfunction()

# tolmerin_linked_modules(<out> <target>): the module targets target links, directly or not,
# dependents before what they use (the order a static link line needs), target first.
function(tolmerin_linked_modules out target)
  get_property(all GLOBAL PROPERTY TOLMERIN_MODULE_TARGETS)
  set(reached ${target})
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_property(deps TARGET ${current} PROPERTY TOLMERIN_DEPENDS)
    foreach(dep IN LISTS deps)
      if(dep IN_LIST all AND NOT dep IN_LIST reached)
        list(APPEND reached ${dep})
        list(APPEND pending ${dep})
      endif()
    endforeach()
  endwhile()
  set(ordered "")
  list(REVERSE all)  # registration order is lowest layer first
  foreach(module IN LISTS all)
    if(module IN_LIST reached)
      list(APPEND ordered ${module})
    endif()
  endforeach()
  set(${out} ${ordered} PARENT_SCOPE)
endfunction()

# Writes what the layer check needs and adds it as a test. Called once, after every module.
# Each file belongs to the target that lists it (a .cpp's header goes with it); a folder's other
# headers belong to the folder's main target, named after the folder (platform/ui -> platform_ui).
function(tolmerin_add_layer_check)
  get_property(targets GLOBAL PROPERTY TOLMERIN_MODULE_TARGETS)
  set(map "")
  set(owned "")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} TOLMERIN_FOLDER)
    get_target_property(files ${target} TOLMERIN_FILES)
    set(paths "")
    foreach(file IN LISTS files)
      list(APPEND paths ${folder}/${file})
      if(file MATCHES "\\.cpp$")
        string(REGEX REPLACE "\\.cpp$" ".h" header ${file})
        if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/${header})
          list(APPEND paths ${folder}/${header})
        endif()
      endif()
    endforeach()
    list(APPEND owned ${paths})
    set(files_${target} ${paths})
  endforeach()
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} TOLMERIN_FOLDER)
    string(REPLACE "/" "_" main ${folder})
    if(target STREQUAL main)
      file(GLOB rest RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
           ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.inc
           ${CMAKE_SOURCE_DIR}/${folder}/internal/*.h)
      foreach(path IN LISTS rest)
        if(NOT path IN_LIST owned)
          list(APPEND files_${target} ${path})
        endif()
      endforeach()
    endif()
    get_target_property(depends ${target} TOLMERIN_DEPENDS)
    get_target_property(uses_qt ${target} TOLMERIN_USES_QT)
    set(module_depends "")
    foreach(dep IN LISTS depends)
      if(dep IN_LIST targets)
        list(APPEND module_depends ${dep})
      endif()
    endforeach()
    string(APPEND map "set(FOLDER_${target} \"${folder}\")\n")
    string(APPEND map "set(FILES_${target} \"${files_${target}}\")\n")
    string(APPEND map "set(DEPENDS_${target} \"${module_depends}\")\n")
    string(APPEND map "set(USES_QT_${target} ${uses_qt})\n")
  endforeach()
  string(APPEND map "set(TARGETS \"${targets}\")\n")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "${map}")
  add_test(NAME Layers.IncludesMatchTheBuild
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLAYERS=${CMAKE_BINARY_DIR}/layers.cmake
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
