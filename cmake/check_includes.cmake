# Fails when an include points the wrong way: from a layer to one that it does not use, or, inside the engine, from a
# part to one above it. Run as a test: cmake -DSOURCE_DIR=... -DLAYERS_FILE=... -P check_includes.cmake, where the
# layers file sets `layers` to entries "name|folder|used,layers", as `ostrel_layer` records them.
cmake_minimum_required(VERSION 3.25)

# The engine's parts, lowest first. A part includes only itself and the parts before it; the files at the engine's top
# ("", the list of its types) may include any. A new folder has to be given its place here.
set(engine_parts
    base math reflect storage runtime async net scene assets physics animation audio input render platform ui media
    console "")

# The includes that still point up inside the engine, as "file|part", for the reasons that docs/architecture.md gives. A
# new one needs as good a reason, and one that has gone must leave this list too.
set(known_upward
    "runtime/engine.cpp|"
    "runtime/engine.cpp|assets"
    "runtime/engine.cpp|async"
    "runtime/engine.cpp|scene"
    "async/routine_scheduler.cpp|scene"
    "scene/references.cpp|assets"
    "scene/scene_loader.cpp|assets"
    "scene/world.cpp|assets"
    "render/graphics.cpp|platform")

# Written by the build, and found on the include path of the one target that makes it.
set(generated_headers font_files.h install_layout.h)

include(${LAYERS_FILE})
set(layer_names "")
foreach(entry IN LISTS layers)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 folder)
  list(GET fields 2 uses)
  string(REPLACE "," ";" uses "${uses}")
  list(APPEND layer_names ${name})
  set(folder_${name} ${folder})
  set(uses_${name} ${uses})
endforeach()

# What each layer may include: itself and all that it uses, directly or not.
foreach(name IN LISTS layer_names)
  set(reach ${name})
  set(next ${uses_${name}})
  while(next)
    list(POP_FRONT next used)
    if(NOT used IN_LIST reach)
      list(APPEND reach ${used})
      list(APPEND next ${uses_${used}})
    endif()
  endwhile()
  set(reach_${name} ${reach})
endforeach()

set(problems "")
set(upward_seen "")
foreach(name IN LISTS layer_names)
  set(root ${SOURCE_DIR}/${folder_${name}})
  file(GLOB_RECURSE files RELATIVE ${root} ${root}/*.h ${root}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    set(from_part "")
    if(file MATCHES "^([^/]+)/")
      set(from_part ${CMAKE_MATCH_1})
    endif()
    if(name STREQUAL "engine" AND NOT from_part IN_LIST engine_parts)
      list(APPEND problems "${folder_${name}}/${file}: the engine's part \"${from_part}\" has no place in its order")
    endif()
    file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">].*$" "\\1\\2" included "${line}")
      string(SUBSTRING "${included}" 0 1 quote)
      string(SUBSTRING "${included}" 1 -1 included)
      string(REGEX REPLACE "/.*$" "" top "${included}")
      if(NOT top IN_LIST layer_names OR NOT included MATCHES "/")
        if(quote STREQUAL "\"" AND NOT included IN_LIST generated_headers)
          list(APPEND problems "${folder_${name}}/${file}: \"${included}\" does not start with the layer it is in")
        endif()
        continue()
      endif()
      if(NOT top IN_LIST reach_${name})
        list(APPEND problems "${folder_${name}}/${file}: ${name} includes ${included}, but does not use ${top}")
        continue()
      endif()
      if(NOT (name STREQUAL "engine" AND top STREQUAL "engine"))
        continue()
      endif()
      set(to_part "")
      if(included MATCHES "^engine/([^/]+)/")
        set(to_part ${CMAKE_MATCH_1})
      endif()
      list(FIND engine_parts "${from_part}" from_rank)
      list(FIND engine_parts "${to_part}" to_rank)
      if(to_rank GREATER from_rank)
        if("${file}|${to_part}" IN_LIST known_upward)
          list(APPEND upward_seen "${file}|${to_part}")
        else()
          list(APPEND problems "${folder_${name}}/${file}: ${included} stands above the engine's ${from_part}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(known IN LISTS known_upward)
  if(NOT known IN_LIST upward_seen)
    list(APPEND problems "\"${known}\" no longer points up: take it off the list of known ones")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "Includes that point the wrong way:\n${text}")
endif()
