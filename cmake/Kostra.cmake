# Helpers that give every library, module and test the same shape.
include_guard(GLOBAL)

# Modules and calculation libraries must resolve every symbol when linked.
# Clang leaves the sanitizer runtimes out of shared libraries (the program
# brings them), so with clang's sanitizers the check cannot be made.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (KOSTRA_SANITIZE OR KOSTRA_FUZZ))
  set(KOSTRA_NO_UNDEFINED "")
else()
  set(KOSTRA_NO_UNDEFINED "LINKER:--no-undefined")
endif()

# Every library lives in a folder named after it, and its headers are included
# as "<library>/<header>". The include root a library hands on holds that one
# folder and nothing else (a link in the build tree), so a target finds the
# headers of the libraries it links, directly or through PUBLIC links, and no
# others: including a header of a library above fails to compile.
function(kostra_include_root name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT folder STREQUAL name)
    message(FATAL_ERROR "The library ${name} must live in a folder named ${name}, not ${folder}")
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# Puts a library among what the demo builds (the top level defines the target
# "demo"; a tree without it, such as the layering check's test tree, has none).
function(kostra_demo_part name)
  if(TARGET demo)
    add_dependencies(demo ${name})
  endif()
endfunction()

# A library of the window layer (windows, controls, dialogs, screen
# drawing) says so with WINDOW: the helpers mark it with the target property
# KOSTRA_WINDOW, and the layering check (tools/check_layers.py) fails when a
# calculation library links one, directly or through other libraries. The
# marked targets are listed, one a line, in kostra_window_libraries.txt of
# the build tree.
function(kostra_mark_window name)
  set_target_properties(${name} PROPERTIES KOSTRA_WINDOW ON)
endfunction()

# A platform stand-in: one shared library per outside library it replaces, so
# that one instance serves host, modules and calculation libraries alike. Like
# modules and calculation libraries, it is part of what the demo builds.
#   kostra_platform_library(qvdom [WINDOW] SOURCES a.cpp LINKS PUBLIC x PRIVATE y)
function(kostra_platform_library name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  kostra_include_root(${name})
  kostra_demo_part(${name})
  if(ARG_WINDOW)
    kostra_mark_window(${name})
  endif()
  if(ARG_LINKS)
    target_link_libraries(${name} ${ARG_LINKS})
  endif()
endfunction()

# A common subsystem: one static library, linked into each module.
#   kostra_common_library(helpers [WINDOW] SOURCES a.cpp LINKS PUBLIC qvdom)
function(kostra_common_library name)
  cmake_parse_arguments(ARG "WINDOW" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  kostra_include_root(${name})
  if(ARG_WINDOW)
    kostra_mark_window(${name})
  endif()
  if(ARG_LINKS)
    target_link_libraries(${name} ${ARG_LINKS})
  endif()
endfunction()

# Every plug-in and calculation library hands the messages its routines
# leave for their caller to a caller in another library through the
# exported "kostraTakeMessages" (system/CallerMessages.h); the source is
# compiled into each, since the frame's own symbols stay inside a library.
get_filename_component(KOSTRA_MESSAGES_EXPORT ${CMAKE_CURRENT_LIST_DIR}/../common/frame/CallerMessagesExport.cpp ABSOLUTE)

# A plug-in library that the host loads by name. Only its entry points are
# exported (version script); the static common code inside stays private.
#   kostra_module(DlgRova SOURCES a.cpp LINKS PRIVATE basedata)
function(kostra_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  if(TARGET frame)
    target_sources(${name} PRIVATE ${KOSTRA_MESSAGES_EXPORT})
    target_link_libraries(${name} PRIVATE frame)
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_link_options(${name} PRIVATE
    "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map"
    "LINKER:--exclude-libs,ALL" ${KOSTRA_NO_UNDEFINED})
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/module.map)
  kostra_demo_part(${name})
  if(ARG_LINKS)
    target_link_libraries(${name} ${ARG_LINKS})
  endif()
endfunction()

# A GoogleTest program, run by ctest. Every test program starts with a fresh
# temporary settings folder (see testing/). RUN_WITH names a program that
# starts the whole test program as one test (exit 77: skipped); ENVIRONMENT
# adds variables; TIMEOUT (seconds) bounds such a program: a minute by
# default, ten minutes for a program run whole (the screen tests), since a
# loaded machine runs its dialogs slowly. Without
# KOSTRA_BUILD_TESTS nothing is declared, so callers name no test target
# outside `if(TARGET ...)`.
#   kostra_test(qvdom_tests SOURCES tests/QvdomTest.cpp LINKS qvdom)
function(kostra_test name)
  if(NOT KOSTRA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "RUN_WITH;TIMEOUT" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    if(ARG_RUN_WITH)
      set(ARG_TIMEOUT 600)
    else()
      set(ARG_TIMEOUT 60)
    endif()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kostra_testmain ${ARG_LINKS})
  target_compile_definitions(${name} PRIVATE
    KOSTRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KOSTRA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    KOSTRA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set(environment "KOSTRA_ROOT=${KOSTRA_DEFAULT_ROOT}" ${ARG_ENVIRONMENT})
  if(ARG_RUN_WITH)
    add_test(NAME ${name} COMMAND ${ARG_RUN_WITH} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# A calculation stands apart from the windows: the helpers that make one mark
# it with the target property KOSTRA_CALCULATION, and the layering check
# (tools/check_layers.py) fails when a target so marked links, directly or
# through other libraries, a library of the window layer. The marked targets
# are listed, one a line, in kostra_calculation_libraries.txt of the build
# tree when the top folder has been read.
function(kostra_mark_calculation name)
  set_target_properties(${name} PROPERTIES KOSTRA_CALCULATION ON)
endfunction()

function(kostra_collect_marked folder property out)
  set(found ${${out}})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(marked ${t} ${property})
    if(marked)
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subfolders)
    kostra_collect_marked(${sub} ${property} found)
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(kostra_write_marked property file)
  set(found "")
  kostra_collect_marked(${CMAKE_SOURCE_DIR} ${property} found)
  list(SORT found)
  list(JOIN found "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/${file} "${text}\n")
endfunction()

function(kostra_write_calculations)
  kostra_write_marked(KOSTRA_CALCULATION kostra_calculation_libraries.txt)
  kostra_write_marked(KOSTRA_WINDOW kostra_window_libraries.txt)
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kostra_write_calculations)

# A calculation library: exports only the routines named, as the program
# records name them ("calcProcName", "rtfProcName").
#   kostra_calc_library(KostraTestCalc EXPORTS testCalc SOURCES a.cpp LINKS PRIVATE basedata)
function(kostra_calc_library name)
  cmake_parse_arguments(ARG "" "" "EXPORTS;SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  if(TARGET frame)
    target_sources(${name} PRIVATE ${KOSTRA_MESSAGES_EXPORT})
    target_link_libraries(${name} PRIVATE frame)
  endif()
  kostra_mark_calculation(${name})
  set_target_properties(${name} PROPERTIES PREFIX "")
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${name}.map")
  list(JOIN ARG_EXPORTS ";\n    " symbols)
  string(APPEND symbols ";\n    kostraTakeMessages")
  file(WRITE ${map} "{\n  global:\n    ${symbols};\n  local:\n    *;\n};\n")
  target_link_options(${name} PRIVATE "LINKER:--version-script=${map}" "LINKER:--exclude-libs,ALL"
    ${KOSTRA_NO_UNDEFINED})
  kostra_demo_part(${name})
  if(ARG_LINKS)
    target_link_libraries(${name} ${ARG_LINKS})
  endif()
endfunction()

# The own code of a plug-in library, kept as a static library so that the
# module and its tests link the same objects; its headers are included as
# "<name>/<header>" like those of the common libraries.
#   kostra_module_library(lito SOURCES a.cpp LINKS PUBLIC basedata)
function(kostra_module_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  kostra_include_root(${name})
  if(ARG_LINKS)
    target_link_libraries(${name} ${ARG_LINKS})
  endif()
endfunction()

# The own code of a calculation (the checks, the driver and the report of a
# module, apart from its windows): a module library marked as a calculation.
#   kostra_calculation_library(pexacalc SOURCES a.cpp LINKS PUBLIC kernel)
function(kostra_calculation_library name)
  kostra_module_library(${name} ${ARGN})
  kostra_mark_calculation(${name})
endfunction()
