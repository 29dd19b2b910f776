plandor_bench(mcdu_manager DEPS fmgs)
