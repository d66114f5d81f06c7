# The few kinds of target that the project has. Each takes every source in its folder and below,
# so adding a file never means editing a list.

# Adds each sub-folder of `parent` that has a CMakeLists.txt.
function(ladle_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt")
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory("${folder}")
  endforeach()
endfunction()

# Gives `target` this folder's sources, less those named after it. The sources of one sub-folder are
# compiled as one unit, which parses the headers that they share once.
function(ladle_take_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
  list(REMOVE_ITEM sources "" ${ARGN})
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${target}/${folder}" group)
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${LADLE_UNITY} UNITY_BUILD_MODE GROUP)
  target_link_libraries(${target} PRIVATE ladle_warnings)
endfunction()

# ladle_library(name [PUBLIC libs...] [PRIVATE libs...] [EXCEPT sources...]) makes `ladle::name`.
# Its headers are included by their path from the folder above: "name/header.h".
function(ladle_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCEPT" ${ARGN})
  add_library(ladle_${name} STATIC)
  add_library(ladle::${name} ALIAS ladle_${name})
  ladle_take_sources(ladle_${name} ${ARG_EXCEPT})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH root)
  target_include_directories(ladle_${name} PUBLIC "${root}")
  target_link_libraries(ladle_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# Gives a program what the sanitizers need of it.
function(ladle_sanitized_program target)
  if(LADLE_SANITIZE MATCHES "address")
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/leak_check.cpp")
  endif()
endfunction()

# ladle_program(name source libs...) makes bin/name from one source that holds `main`.
function(ladle_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ladle_warnings ${ARGN})
  ladle_sanitized_program(${name})
endfunction()

# ladle_tests(name libs... [SHARDS N]) makes bin/name_tests and registers it with CTest: as N tests that share
# its cases out between them, where they take long enough to be worth running side by side.
function(ladle_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "")
  add_executable(${name}_tests)
  ladle_take_sources(${name}_tests)
  target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
  ladle_sanitized_program(${name}_tests)
  if(NOT LADLE_SANITIZE)
    # Optimising the tests' own code would take far longer than running it.
    target_compile_options(${name}_tests PRIVATE -O0)
  endif()
  if(NOT arg_SHARDS)
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    return()
  endif()
  math(EXPR last "${arg_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.${shard} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# ladle_bench(name libs...) makes bin/name_bench, which is built only on request.
function(ladle_bench name)
  add_executable(${name}_bench EXCLUDE_FROM_ALL)
  ladle_take_sources(${name}_bench)
  target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()
