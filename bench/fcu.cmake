plandor_bench(fcu DEPS panels app platform_qt)
target_link_libraries(bench_fcu PRIVATE build_paths)
add_dependencies(bench_fcu generated_bitmaps)
