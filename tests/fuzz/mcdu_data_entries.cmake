plandor_fuzz(mcdu_data_entries DEPS fmgs)
