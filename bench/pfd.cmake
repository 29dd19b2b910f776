plandor_bench(pfd DEPS pfd scenario platform_qt)
# The PFD placements are the tests' fixture (tests/pfd/PfdTapes.h), which reads the generated strips
# of this build.
target_compile_definitions(bench_pfd PRIVATE PLANDOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(bench_pfd generated_bitmaps)
