# Generates the tune and the four effects into ${CMAKE_BINARY_DIR}/sounds at build time.
set(_gensounds ${CMAKE_CURRENT_LIST_DIR}/gensounds)
add_library(gyrell_soundgen STATIC
  ${_gensounds}/wavewriter.cpp
  ${_gensounds}/midiwriter.cpp
)
target_include_directories(gyrell_soundgen PUBLIC ${_gensounds})

add_executable(gensounds
  ${_gensounds}/gensounds.cpp
  ${_gensounds}/tune.cpp
  ${_gensounds}/effects.cpp
)
target_link_libraries(gensounds PRIVATE gyrell_soundgen)
set_target_properties(gyrell_soundgen gensounds PROPERTIES AUTOMOC OFF)

set(GYRELL_SOUND_DIR ${CMAKE_BINARY_DIR}/sounds)
set(GYRELL_SOUND_FILES
  ${GYRELL_SOUND_DIR}/Gyrell1.mid
  ${GYRELL_SOUND_DIR}/gyrell1.wav
  ${GYRELL_SOUND_DIR}/gyrell2.wav
  ${GYRELL_SOUND_DIR}/gyrell3.wav
  ${GYRELL_SOUND_DIR}/gyrell4.wav
)
add_custom_command(
  OUTPUT ${GYRELL_SOUND_FILES}
  COMMAND gensounds ${GYRELL_SOUND_DIR}
  DEPENDS gensounds
  COMMENT "Generating the tune and the sound effects"
  VERBATIM)
add_custom_target(gyrell_sounds ALL DEPENDS ${GYRELL_SOUND_FILES})

# The program is defined later, by the window side; hook it up once every folder has been read.
function(_gyrell_sounds_for_program)
  if(TARGET gyrell)
    add_dependencies(gyrell gyrell_sounds)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _gyrell_sounds_for_program)
