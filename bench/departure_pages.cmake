plandor_bench(departure_pages DEPS fmgs)
# The sample runways and SID file of this source tree.
target_link_libraries(bench_departure_pages PRIVATE build_paths)
