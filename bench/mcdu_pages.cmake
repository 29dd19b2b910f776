plandor_bench(mcdu_pages DEPS fmgs)
