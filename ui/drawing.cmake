# The drawing step and the playfield picture; pictures and font come from gyrell_assets.
add_library(gyrell_drawing STATIC ${CMAKE_CURRENT_LIST_DIR}/drawscreen.cpp)
target_include_directories(gyrell_drawing PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(gyrell_drawing PUBLIC gyrell_assets gyrell_rules gyrell_settings Qt6::Gui Qt6::Widgets)
