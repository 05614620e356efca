add_executable(rules_bench ${CMAKE_CURRENT_LIST_DIR}/updategrid_bench.cpp)
target_link_libraries(rules_bench PRIVATE gyrell_rules benchmark::benchmark)
