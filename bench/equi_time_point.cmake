plandor_bench(equi_time_point DEPS fmgs)
