plandor_bench(flight_plan_pages DEPS fmgs)
