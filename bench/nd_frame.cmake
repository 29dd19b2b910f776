plandor_bench(nd_frame DEPS nd scenario platform_qt)
