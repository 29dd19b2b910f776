plandor_fuzz(text DEPS base)
