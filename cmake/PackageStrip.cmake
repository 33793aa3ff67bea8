# Run by cpack once the files of a package are staged: the program loses the
# compilers' notes (.comment, .note), as a distribution's programs do; the
# debugging symbols are stripped already.
file(GLOB_RECURSE kv_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER kv_programs INCLUDE REGEX "/games/kestrovan$")
foreach(program IN LISTS kv_programs)
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not strip the notes of ${program}")
  endif()
endforeach()
