# The picture generator, run at build time by assets/ to draw the built-in pictures.
add_executable(gyrell_genart
  ${CMAKE_CURRENT_LIST_DIR}/genart/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/genart/colour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/genart/tiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/genart/background.cpp
  ${CMAKE_CURRENT_LIST_DIR}/genart/extras.cpp
)
target_link_libraries(gyrell_genart PRIVATE Qt6::Gui)
