plandor_bench(route_legs DEPS fmgs)
