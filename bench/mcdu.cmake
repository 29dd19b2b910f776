plandor_bench(mcdu DEPS panels app scenario platform_qt)
