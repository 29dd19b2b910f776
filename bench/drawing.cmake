plandor_bench(drawing DEPS app platform_qt)
