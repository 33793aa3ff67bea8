# cmake -DROOT=<source folder> -P CheckRulesLayering.cmake
# Fails when a file of a rules library includes a screen, the form layer, the
# audio or platform libraries, or Qt. The screens/ sub-folders are screens and
# are not checked.
set(rules state combat navigation trade missions career)
set(faults "")
foreach(folder ${rules})
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "[\"<](frontend|ui|audio|platform|tools)/"
         OR line MATCHES "[\"<][a-z_]+/screens/"
         OR line MATCHES "<Q[A-Za-z]*[>/]")
        file(RELATIVE_PATH rel ${ROOT} ${file})
        string(APPEND faults "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "A rules file includes a screen, the form layer or Qt:\n${faults}")
endif()
