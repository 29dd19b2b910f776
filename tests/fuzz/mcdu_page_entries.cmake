plandor_fuzz(mcdu_page_entries DEPS fmgs)
