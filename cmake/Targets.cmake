# Targets are made of whole folders: a new source file needs no entry here.

function(vorl_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# With VORL_BATCHES, compiles the sources in batches, which makes a full build several times quicker.
function(vorl_batch target)
  if(NOT VORL_BATCHES)
    return()
  endif()
  set(script ${PROJECT_SOURCE_DIR}/scripts/batches.py)
  execute_process(COMMAND ${script} ${ARGN} OUTPUT_VARIABLE lines COMMAND_ERROR_IS_FATAL ANY)
  # An edit may give a source a name that its batch already has.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script} ${ARGN})

  string(REPLACE ";" "|" lines "${lines}")
  string(REGEX MATCHALL "[^\n]+" batches "${lines}")
  set(number 0)
  foreach(batch ${batches})
    string(REPLACE "|" ";" members ${batch})
    math(EXPR number "${number} + 1")
    set_source_files_properties(${members} PROPERTIES UNITY_GROUP ${number})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# vorl_library(name FOLDERS ... USES ...): every source of the folders but a main.cpp.
function(vorl_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  vorl_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  vorl_batch(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# vorl_program(name FOLDER ... USES ...): the folder's main.cpp.
function(vorl_program name)
  cmake_parse_arguments(ARG "" "FOLDER" "USES" ${ARGN})
  add_executable(${name} ${ARG_FOLDER}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# vorl_tests(name FOLDERS ... USES ...): one GoogleTest program, run with the baked assets.
function(vorl_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  vorl_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  vorl_batch(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_USES} test_support gmock gtest gtest_main)
  target_precompile_headers(${name} REUSE_FROM test_headers)
  add_dependencies(${name} assets)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
