# Profile-guided optimisation of the engine and the command line (GCC):
# QUELVAR_PROFILE=generate builds them to count which way their branches go
# into QUELVAR_PROFILE_DIR; QUELVAR_PROFILE=use builds them with those counts.
# scripts/profile.sh makes the counts, scripts/build.sh Release uses them.
set(QUELVAR_PROFILE "" CACHE STRING "Profile-guided optimisation: empty, generate or use")
set(QUELVAR_PROFILE_DIR "" CACHE PATH "The folder of the profile's counts")

function(quelvar_profile_guided)
  if(NOT QUELVAR_PROFILE)
    return()
  endif()
  # The options are GCC's; another compiler builds without the counts.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(STATUS "Profile-guided optimisation needs GCC: built without it")
    return()
  endif()
  if(NOT QUELVAR_PROFILE_DIR)
    message(FATAL_ERROR "QUELVAR_PROFILE needs QUELVAR_PROFILE_DIR")
  endif()
  # Counts are named by the object's path inside the build folder, so that
  # one folder's counts serve another's build.
  set(options -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  if(QUELVAR_PROFILE STREQUAL "generate")
    list(APPEND options -fprofile-generate=${QUELVAR_PROFILE_DIR} -fprofile-update=prefer-atomic)
  elseif(QUELVAR_PROFILE STREQUAL "use")
    # Code the training does not reach keeps its usual optimisation; counts
    # older than a source are a warning, and scripts/build.sh makes new ones.
    list(APPEND options -fprofile-use=${QUELVAR_PROFILE_DIR} -fprofile-partial-training
         -Wno-missing-profile -Wno-error=coverage-mismatch)
  else()
    message(FATAL_ERROR "QUELVAR_PROFILE is generate or use, not ${QUELVAR_PROFILE}")
  endif()
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${options})
    target_link_options(${target} PRIVATE ${options})
  endforeach()
endfunction()
