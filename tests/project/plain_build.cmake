# A plain CMake build of any build type, as a user or a packager configures it,
# must not turn warnings into errors: a newer compiler's warning would stop it.
# Run with -DSOURCE=<the tree> -DWORK=<a scratch folder>.
foreach(type Debug Release RelWithDebInfo MinSizeRel "")
  set(dir "${WORK}/plain-${type}")
  file(REMOVE_RECURSE "${dir}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${dir}" -G Ninja "-DCMAKE_BUILD_TYPE=${type}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring a '${type}' build failed: ${errors}")
  endif()
  file(READ "${dir}/compile_commands.json" commands)
  string(FIND "${commands}" "-Werror" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a plain '${type}' build compiles with -Werror")
  endif()
  file(REMOVE_RECURSE "${dir}")
endforeach()
