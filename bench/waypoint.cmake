plandor_bench(waypoint DEPS fmgs)
