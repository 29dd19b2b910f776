plandor_bench(text DEPS base)
