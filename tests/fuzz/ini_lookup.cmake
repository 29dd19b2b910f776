plandor_fuzz(ini_lookup DEPS base)
