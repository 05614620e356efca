# The main window and the program itself.
add_library(gyrell_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/gyrellform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainpic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
)
target_include_directories(gyrell_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(gyrell_window PUBLIC
  Qt6::Widgets gyrell_modal gyrell_rules gyrell_settings gyrell_drawing gyrell_sound gyrell_dialogs)

add_executable(gyrell ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(gyrell PRIVATE gyrell_window)
set_target_properties(gyrell PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
