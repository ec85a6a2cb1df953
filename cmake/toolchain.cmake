option(OSTREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The programs find their assets from their own folder, by the path that leads from the installed programs' folder to
# the installed data. The build tree is laid out the same way, so that a program runs from it as when installed.
include(GNUInstallDirs)
set(OSTREL_INSTALL_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/ostrel)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE data_from_programs)
set(OSTREL_SHARE_FROM_PROGRAMS ${data_from_programs}/ostrel)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
cmake_path(ABSOLUTE_PATH OSTREL_SHARE_FROM_PROGRAMS BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
           OUTPUT_VARIABLE OSTREL_SHARE_DIR)

# Designated initialisers leave fields at their defaults on purpose. Warnings are errors in the project's own presets,
# and so in CI, but not in a build with flags of its own, such as a distribution's.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-math-errno)
# GCC 12 reports a memset of an impossible size inside std::basic_string, once its growth is inlined into these two.
# The precompiled header, built without the exception, would report it all the same.
set_source_files_properties(src/engine/base/crypto.cpp src/framework/core/tools/text/rijndael256.cpp
                            PROPERTIES COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>"
                                       SKIP_PRECOMPILE_HEADERS ON)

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
