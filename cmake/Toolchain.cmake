# How everything is compiled: language, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
                    -Werror)
# Meant for headers, but it takes every source of a batch for one.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
# Recorded solutions replay on every build only if all builds round alike.
add_compile_options(-ffp-contract=off)

if(VORL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VORL_FUZZ)
  # Clang 14 cannot compile coroutines with the check of function types.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function -w)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The standard and library headers that nearly every file reads are compiled once.
set(common_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(common_headers PRIVATE ${common_headers})
