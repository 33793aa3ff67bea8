# kv_sources(var dir): the .cpp files of a folder, picked up again when files are added.
function(kv_sources var dir)
  file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# kv_add_children(): adds every sub-folder of the current folder that has a CMakeLists.txt.
macro(kv_add_children)
  file(GLOB kv_children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT kv_children)
  foreach(kv_child ${kv_children})
    if(IS_DIRECTORY ${kv_child} AND EXISTS ${kv_child}/CMakeLists.txt)
      add_subdirectory(${kv_child})
    endif()
  endforeach()
endmacro()

# kv_rules_library(name deps...): a static library of game rules from the .cpp
# files of the current folder (an interface library while it has none).
function(kv_rules_library name)
  kv_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    kv_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
