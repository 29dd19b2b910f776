plandor_bench(pfd DEPS pfd scenario platform_qt)
# The PFD placements are the tests' fixture (tests/pfd/PfdTapes.h), which reads the generated strips
# of this build.
target_link_libraries(bench_pfd PRIVATE build_paths)
add_dependencies(bench_pfd generated_bitmaps)
