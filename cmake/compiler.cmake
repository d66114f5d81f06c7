# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

set(LADLE_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(LADLE_UNITY "Compile the sources of each folder together" ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Binaries carry no path of the machine that built them, so checkouts can share a compiler cache.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

if(LADLE_SANITIZE)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fno-sanitize-recover=all -fsanitize=${LADLE_SANITIZE})
  add_link_options(-fsanitize=${LADLE_SANITIZE})
  # The thread sanitizer ignores the fences in Asio, whose locks already order all that they guard.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
endif()

add_library(ladle_warnings INTERFACE)
target_compile_options(ladle_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
  # Designated initialisers leave out the fields whose defaults will do.
  -Wno-missing-field-initializers
  # g++ 12 reports these falsely inside the standard library, and for types shared by a folder's sources.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-subobject-linkage>)
