plandor_bench(mcdu DEPS panels app platform_qt)
