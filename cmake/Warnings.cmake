# Warnings for the project's own targets. Clang has no -Wshadow=local; its
# nearest is -Wshadow-uncaptured-local. The test script makes them errors, so a
# change that brings a warning fails there; a player's build of a release with
# a newer compiler still builds.
option(KV_WARNINGS_AS_ERRORS "Fail the build on any warning of the project's own code" OFF)
function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                         $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                         $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
                         $<$<BOOL:${KV_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
