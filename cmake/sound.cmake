# The clips are synthesised from the recipes in data/sound into the folder "sound" beside the programs.

# Only its output matters, so it is built for speed in every preset.
add_executable(drophop-synth tools/synth/main.cpp tools/synth/mixdown.cpp tools/synth/recipe.cpp tools/synth/voice.cpp)
target_compile_options(drophop-synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(drophop-synth PRIVATE -fno-sanitize=all)

set(instruments ${CMAKE_SOURCE_DIR}/data/sound/instruments.txt)
file(GLOB recipes CONFIGURE_DEPENDS data/sound/*.txt)
list(REMOVE_ITEM recipes ${instruments})
foreach(recipe ${recipes})
  cmake_path(GET recipe STEM name)
  set(stamp ${CMAKE_BINARY_DIR}/sound/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND drophop-synth ${CMAKE_BINARY_DIR}/sound ${instruments} ${recipe}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS drophop-synth ${instruments} ${recipe}
    COMMENT "Synthesising ${name}")
  list(APPEND sound_stamps ${stamp})
endforeach()
add_custom_target(drophop_sounds ALL DEPENDS ${sound_stamps})
