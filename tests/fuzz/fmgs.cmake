plandor_fuzz(waypoint_snapshot DEPS fmgs)
