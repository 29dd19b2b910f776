plandor_bench(rtloop DEPS base platform_qt)
