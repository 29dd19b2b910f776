plandor_bench(performance_cycle DEPS fmgs)
