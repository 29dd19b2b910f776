plandor_fuzz(waypoint_snapshot DEPS fmgs)
plandor_fuzz(route_editing DEPS fmgs)
plandor_fuzz(flight_plan_file DEPS fmgs)
plandor_fuzz(procedure_file DEPS fmgs)
