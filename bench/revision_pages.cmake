plandor_bench(revision_pages DEPS fmgs)
