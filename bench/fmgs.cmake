plandor_bench(fmgs DEPS fmgs scenario build_paths)
