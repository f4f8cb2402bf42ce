# Makes the library `lumenfall_<name>` from src/<name>/, standing on the floor declared before it.
# Further arguments go to target_link_libraries.
function(lumenfall_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(lumenfall_${name} STATIC ${sources})
  target_include_directories(lumenfall_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  get_property(floors GLOBAL PROPERTY LUMENFALL_FLOORS)
  target_link_libraries(lumenfall_${name} PUBLIC ${floors} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LUMENFALL_FLOORS lumenfall_${name})
endfunction()

# Links a program to a floor and those below it. They are linked whole, because a behaviour that only a template
# names is not referred to by any code.
function(lumenfall_link_floors target top)
  get_property(floors GLOBAL PROPERTY LUMENFALL_FLOORS)
  list(JOIN floors "," floors)
  target_link_libraries(${target} PRIVATE lumenfall_${top})
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${floors}")
endfunction()
