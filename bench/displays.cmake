plandor_bench(displays DEPS shell scenario platform_qt)
# The altitude strips of this build.
target_link_libraries(bench_displays PRIVATE build_paths)
add_dependencies(bench_displays generated_bitmaps)
