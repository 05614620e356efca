add_executable(gyrell ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(gyrell PRIVATE gyrell_rules gyrell_settings)
set_target_properties(gyrell PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
