# cmake -DROOT=<source folder> -P CheckRulesLayering.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when a file of one of the game's libraries includes a header of a
# library above it, or Qt where no Qt belongs. The libraries, lowest first:
#
#   state <- navigation <- trade <- combat <- missions
#                                        \<- career
#   state <- ui (Qt Widgets)      platform (Qt Gui, SDL) <- audio (+ state)
#   all of them <- screens (frontend/ and every <rules>/screens/) <- the program
#
# A folder may include its own headers and those of the libraries it is built
# on, and nothing else of the project.
set(below_state "")
set(below_navigation state)
set(below_trade navigation state)
set(below_combat trade navigation state)
set(below_missions combat trade navigation state)
set(below_career combat trade navigation state)
set(below_platform "")
set(below_ui state)
set(below_audio platform state)
set(rules state navigation trade combat missions career)
set(screens frontend navigation/screens trade/screens combat/screens missions/screens career/screens)
set(below_screens ${rules} ${screens} ui audio platform)
set(libraries ${rules} platform ui audio)
# Where Qt may be included: the form layer, the platform layer and the screens.
set(qt_allowed ui platform screens)

set(faults "")
# check(folder, library): every include of folder's own files.
function(check folder library)
  set(allowed ${folder} ${below_${library}})
  if(library STREQUAL "screens")
    set(allowed ${below_screens})
  endif()
  file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      set(bad FALSE)
      if(line MATCHES "\"([a-z_]+/)(screens/)?[^\"]*\"")
        set(target "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
        string(REGEX REPLACE "/$" "" target "${target}")
        if(NOT target IN_LIST allowed)
          set(bad TRUE)
        endif()
      elseif(line MATCHES "<Q[A-Za-z]*[>/]" AND NOT library IN_LIST qt_allowed)
        set(bad TRUE)
      endif()
      if(bad)
        file(RELATIVE_PATH rel ${ROOT} ${file})
        string(APPEND faults "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(library ${libraries})
  check(${library} ${library})
endforeach()
foreach(folder ${screens})
  check(${folder} screens)
endforeach()
if(faults)
  message(FATAL_ERROR "A file includes a library above its own, or Qt outside the form layer:\n${faults}")
endif()
