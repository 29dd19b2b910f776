plandor_bench(navdata DEPS navdata)
