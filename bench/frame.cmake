plandor_bench(frame DEPS shell platform_qt)
target_compile_definitions(bench_frame PRIVATE PLANDOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(bench_frame default_assets generated_bitmaps)
