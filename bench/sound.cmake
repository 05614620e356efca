# The audio callback and the sound's start-up cost.
add_executable(sound_bench ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp)
target_link_libraries(sound_bench PRIVATE gyrell_sound benchmark::benchmark)
target_compile_definitions(sound_bench PRIVATE GYRELL_SOUND_DIR="${CMAKE_BINARY_DIR}/sounds")
set_target_properties(sound_bench PROPERTIES AUTOMOC OFF)
add_dependencies(sound_bench gyrell_sounds)
