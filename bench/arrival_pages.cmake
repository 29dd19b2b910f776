plandor_bench(arrival_pages DEPS fmgs)
# The sample navigation and procedure data of this source tree.
target_link_libraries(bench_arrival_pages PRIVATE build_paths)
