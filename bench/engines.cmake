plandor_bench(engines DEPS ecam_items platform_qt)
