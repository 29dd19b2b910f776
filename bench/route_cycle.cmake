plandor_bench(route_cycle DEPS fmgs)
