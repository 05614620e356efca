add_library(gyrell_modal STATIC ${CMAKE_CURRENT_LIST_DIR}/modal.cpp)
target_include_directories(gyrell_modal PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(gyrell_modal PUBLIC Qt6::Widgets)
