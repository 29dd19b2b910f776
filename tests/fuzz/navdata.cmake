# One target per line format of the navigation data files.
plandor_fuzz(navdata_airport_v0 DEPS navdata)
plandor_fuzz(navdata_airport_v1 DEPS navdata)
plandor_fuzz(navdata_runway DEPS navdata)
plandor_fuzz(navdata_fix DEPS navdata)
plandor_fuzz(navdata_station DEPS navdata)
