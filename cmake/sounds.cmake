# Each recipe under assets/sounds is rendered to a WAV file among the generated assets.
ostrel_layer(sound tools/sound)
target_link_libraries(ostrel_sound PUBLIC fmt::fmt PRIVATE ostrel_wrapped_libraries)
ostrel_program(ostrel-sound tools/sound/main.cpp USES sound)

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sound)
file(MAKE_DIRECTORY ${OSTREL_SHARE_DIR}/generated/sounds)
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  set(sound ${OSTREL_SHARE_DIR}/generated/sounds/${name}.wav)
  add_custom_command(OUTPUT ${sound} COMMAND ostrel-sound ${recipe} ${sound} DEPENDS ostrel-sound ${recipe}
                     COMMENT "Rendering sound ${name}")
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(ostrel_sounds DEPENDS ${sounds})

# Scenes name these sounds, so whatever can start the game needs them.
add_dependencies(ostrel_app ostrel_sounds)
