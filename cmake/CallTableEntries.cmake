# cmake -DROOT=<source folder> -DOUT=<header> -P CallTableEntries.cmake
# Writes a header naming every entry of the two call tables (the `(*Name)`
# members of RuleCalls in state/rule_calls.h and of ScreenCalls in
# state/screen_calls.h) as X-macro lists, so that a test can read each entry
# of the tables as they are today.
function(entries header struct out)
  file(READ ${ROOT}/${header} text)
  string(FIND "${text}" "struct ${struct} {" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${header} has no struct ${struct}")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n};" end)
  string(SUBSTRING "${text}" 0 ${end} text)
  # Comments may name a call too: only code counts.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "\\(\\*[A-Za-z_][A-Za-z0-9_]*\\)" found "${text}")
  set(list "")
  foreach(item ${found})
    string(REGEX REPLACE "[(*)]" "" name "${item}")
    string(APPEND list " \\\n  X(${name})")
  endforeach()
  set(${out} "${list}" PARENT_SCOPE)
endfunction()

entries(state/rule_calls.h RuleCalls rules)
entries(state/screen_calls.h ScreenCalls screens)
set(content "#pragma once
// Made by cmake/CallTableEntries.cmake from the call tables' headers.
#define KV_RULE_CALL_ENTRIES(X)${rules}
#define KV_SCREEN_CALL_ENTRIES(X)${screens}
")
# Written only when it changes, so that nothing is rebuilt for nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUT} "${content}")
endif()
