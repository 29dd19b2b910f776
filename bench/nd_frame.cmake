plandor_bench(nd_frame DEPS nd scenario ecam_items platform_qt)
# The sample navigation data of this source tree.
target_link_libraries(bench_nd_frame PRIVATE build_paths)
add_dependencies(bench_nd_frame generated_bitmaps)
