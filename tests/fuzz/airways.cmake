# One target per line format of the airway files and the company-route folder.
plandor_fuzz(airways DEPS navdata)
plandor_fuzz(airway_intercepts DEPS navdata)
plandor_fuzz(company_route DEPS navdata)
