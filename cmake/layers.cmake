# One precompiled header of standard and maths headers serves every layer. It holds nothing of ours, so that no edit
# rebuilds it.
set(OSTREL_COMMON_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional>
  <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
  <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(ostrel_common OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(ostrel_common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(ostrel_common PRIVATE ${OSTREL_COMMON_HEADERS})

# A source file that includes each header under `folder` that has no source file of its own, so that one which nothing
# else includes is still compiled.
function(ostrel_header_unit result name folder)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${folder}/*.h)
  set(includes "")
  foreach(header IN LISTS headers)
    cmake_path(REPLACE_EXTENSION header LAST_ONLY cpp OUTPUT_VARIABLE source)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${source})
      string(APPEND includes "#include \"${name}/${header}\"\n")
    endif()
  endforeach()
  set(${result} ${PROJECT_BINARY_DIR}/${name}_headers.cpp PARENT_SCOPE)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}_headers.cpp CONTENT "${includes}")
endfunction()

# Compiles each header under `folder` alone, with the include path of the libraries after `prefix` and without the
# precompiled header: a source file of its own includes it, spelt `prefix` and its path below `folder`, and nothing
# else. So a header that leans on what its includers or the precompiled header bring fails, under whichever compiler
# builds the tree. The target `headers_alone` builds them all, and .ci/run builds it; it stays out of the default build,
# whose time from clean it would nearly double. The sources are checked by the `sanitize` preset, which builds without
# the precompiled header.
function(ostrel_headers_alone name folder prefix)
  set(root ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.h)
  if(NOT headers)
    return()
  endif()
  set(sources "")
  foreach(header IN LISTS headers)
    set(source ${PROJECT_BINARY_DIR}/headers_alone/${name}/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${prefix}${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(ostrel_${name}_headers OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(ostrel_${name}_headers PRIVATE ${ARGN})
  set_target_properties(ostrel_${name}_headers PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  if(NOT TARGET headers_alone)
    add_custom_target(headers_alone)
  endif()
  add_dependencies(headers_alone ostrel_${name}_headers)
endfunction()

# A static library of everything under `folder`. Its include path holds a link to that folder alone, so a layer can
# include only itself and the layers that it USES.
function(ostrel_layer name folder)
  cmake_parse_arguments(LAYER "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  ostrel_header_unit(header_unit ${name} ${folder})
  add_library(ostrel_${name} STATIC ${sources} ${header_unit})

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)
  target_include_directories(ostrel_${name} PUBLIC ${include_root})

  # For the test that includes point one way.
  list(JOIN LAYER_USES "," uses)
  set_property(GLOBAL APPEND PROPERTY OSTREL_LAYERS "${name}|${folder}|${uses}")

  list(TRANSFORM LAYER_USES PREPEND ostrel_)
  target_link_libraries(ostrel_${name} PUBLIC ${LAYER_USES})
  target_precompile_headers(ostrel_${name} REUSE_FROM ostrel_common)
  ostrel_headers_alone(${name} ${folder} ${name}/ ostrel_${name})
endfunction()

function(ostrel_program name)
  cmake_parse_arguments(PROGRAM "" "" "USES" ${ARGN})
  add_executable(${name} ${PROGRAM_UNPARSED_ARGUMENTS})
  list(TRANSFORM PROGRAM_USES PREPEND ostrel_)
  target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
  target_precompile_headers(${name} REUSE_FROM ostrel_common)
endfunction()
