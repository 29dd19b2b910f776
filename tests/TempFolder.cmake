# temp_folder(<variable> <prefix>): makes a new folder "<prefix>-<random>" in the temporary folder
# ($TMPDIR, else /tmp) and sets <variable> to its path. For the script tests (cmake -P).
function(temp_folder out prefix)
  set(folder "$ENV{TMPDIR}")
  if(NOT folder)
    set(folder /tmp)
  endif()
  string(RANDOM LENGTH 12 id)
  set(folder "${folder}/${prefix}-${id}")
  file(MAKE_DIRECTORY ${folder})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()
