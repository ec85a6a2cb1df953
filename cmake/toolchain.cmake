option(OSTREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(OSTREL_SHARE_DIR ${PROJECT_BINARY_DIR}/share/ostrel)

# Designated initialisers leave fields at their defaults on purpose. GCC 12 reports impossible overlaps and bounds
# inside std::string and std::vector once they are inlined.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-math-errno
                    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-array-bounds;-Wno-stringop-overflow>")

if(OSTREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(OSTREL_CCACHE ccache)
if(OSTREL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Clang writes the times of the headers into a precompiled header, and refuses it once a header has a new time, as
  # each one made in a new build folder has: a cached object or header could not be used there.
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                                  CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${OSTREL_CCACHE})
endif()

find_program(OSTREL_MOLD mold)
if(OSTREL_MOLD)
  # Without separate code pages, mold 1.10 now and then begins the read-only data in an unmapped page, and the program
  # cannot be loaded.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-code)
endif()
add_link_options(LINKER:--as-needed)
