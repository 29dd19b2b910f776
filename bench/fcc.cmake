plandor_bench(fcc DEPS fcc)
