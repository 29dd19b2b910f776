plandor_bench(radio DEPS panels platform_qt)
target_link_libraries(bench_radio PRIVATE build_paths)
add_dependencies(bench_radio generated_bitmaps)
