# How the layers are put together into programs. The build tree has the shape of an install, but
# that it keeps the games beside casino in bin/: an install puts them in libexec/tarrowyn, so that
# only casino is on the PATH (platform/paths.cpp looks for them and their data there).

set(TARROWYN_GAMES blackjack baccarat craps stud5 stud7 draw5 slotdf slotfb slotbu slotfj)

set(TARROWYN_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(TARROWYN_HEADLESS_DIR ${PROJECT_BINARY_DIR}/headless)
set(TARROWYN_DATA_DIR ${PROJECT_BINARY_DIR}/share/tarrowyn)

# All that a player needs, and no tests: what ./play builds.
add_custom_target(suite)

# tarrowyn_link_layers(<target> HOST <host library> LIBRARIES <library>...)
#
# Links the common layers, a host and the given libraries (a game, a link) as one group, because
# the few calls that go up the layers are bound here.
function(tarrowyn_link_layers target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "HOST" "LIBRARIES")
  set(layers ${ARG_LIBRARIES} screens framework display platform ${ARG_HOST})
  list(JOIN layers "," group)
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>")
endfunction()

# tarrowyn_program(<name> SOURCES <file>... LIBRARIES <library>... [OBJECTS <object library>...])
#
# Builds bin/<name> for players and, from the same objects, headless/<name> for tests.
function(tarrowyn_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES;OBJECTS")
  add_library(${name}_objects OBJECT ${ARG_SOURCES})

  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${name}_objects ${ARG_OBJECTS})
  tarrowyn_link_layers(${name} HOST sdl_host LIBRARIES ${ARG_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARROWYN_BIN_DIR})
  add_dependencies(suite ${name})
  if(name IN_LIST TARROWYN_GAMES)
    install(TARGETS ${name} DESTINATION libexec/tarrowyn)
  else()
    install(TARGETS ${name} DESTINATION bin)
  endif()

  if(BUILD_TESTING)
    add_executable(${name}_headless)
    target_link_libraries(${name}_headless PRIVATE ${name}_objects ${ARG_OBJECTS})
    tarrowyn_link_layers(${name}_headless HOST headless_host LIBRARIES ${ARG_LIBRARIES})
    set_target_properties(${name}_headless PROPERTIES
      OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${TARROWYN_HEADLESS_DIR})
  endif()
endfunction()
