# Targets are made of whole folders: a new source file needs no entry here.

function(vorl_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# vorl_library(name FOLDERS ... USES ...): every source of the folders but a main.cpp.
function(vorl_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  vorl_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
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
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_USES} test_support gmock gtest gtest_main)
  target_precompile_headers(${name} REUSE_FROM test_headers)
  add_dependencies(${name} assets)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
