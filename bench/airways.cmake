plandor_bench(airways DEPS navdata)
