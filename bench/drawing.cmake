# The drawing step: one Drawscreen on a full board, in a tight loop and with cold caches.
add_executable(drawscreen_bench ${CMAKE_CURRENT_LIST_DIR}/drawscreen_bench.cpp)
target_link_libraries(drawscreen_bench PRIVATE gyrell_drawing benchmark::benchmark)
