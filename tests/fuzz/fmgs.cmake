plandor_fuzz(waypoint_snapshot DEPS fmgs)
plandor_fuzz(route_editing DEPS fmgs)
plandor_fuzz(hold_guidance DEPS fmgs)
