plandor_bench(descent_predictions DEPS fmgs)
