# The sound: the game's calls on its players (plain C++) and the players on SDL2 audio and FluidSynth.
set(_sound ${CMAKE_CURRENT_LIST_DIR}/sound)

add_library(gyrell_soundcontrol STATIC ${_sound}/soundcontrol.cpp)
target_include_directories(gyrell_soundcontrol PUBLIC ${_sound})
target_link_libraries(gyrell_soundcontrol PUBLIC gyrell_rules gyrell_settings)

add_library(gyrell_sound STATIC
  ${_sound}/audiodevice.cpp
  ${_sound}/midifile.cpp
  ${_sound}/midiplayer.cpp
  ${_sound}/soundboard.cpp
  ${_sound}/soundfiles.cpp
  ${_sound}/waveplayer.cpp
)
target_link_libraries(gyrell_sound PUBLIC gyrell_soundcontrol PkgConfig::SDL2 PRIVATE PkgConfig::FLUIDSYNTH)
set_target_properties(gyrell_soundcontrol gyrell_sound PROPERTIES AUTOMOC OFF)
