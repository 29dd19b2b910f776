# The whole cockpit needs the panels and the generated bitmaps: built where the panels library is.
if(TARGET panels AND TARGET build_paths)
  plandor_fuzz(cockpit_state DEPS panels platform_qt build_paths)
  if(TARGET generated_bitmaps)
    add_dependencies(fuzz_cockpit_state generated_bitmaps)
  endif()
endif()
