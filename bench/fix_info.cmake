plandor_bench(fix_info DEPS fmgs)
