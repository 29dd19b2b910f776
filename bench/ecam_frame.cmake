plandor_bench(ecam_frame DEPS ecam_units scenario platform_qt)
