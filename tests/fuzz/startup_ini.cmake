plandor_fuzz(startup_ini DEPS base)
