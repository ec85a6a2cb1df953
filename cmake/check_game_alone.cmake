# Configures the game as a distribution would: its own flags, its own install layout, and without the tests, whose
# libraries it is told it cannot find. Checks that this needs no test or benchmark library, sets no warning as an
# error, and finds the assets by the layout it was given.
# Usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P check_game_alone.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
          -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The game alone does not configure without the test libraries:\n${output}")
endif()

file(READ ${WORK_DIR}/compile_commands.json commands)
if(commands MATCHES "-Werror")
  message(FATAL_ERROR "A build with flags of its own still treats warnings as errors")
endif()
file(READ ${WORK_DIR}/build.ninja rules)
if(rules MATCHES "engine-tests|ostrel-bench")
  message(FATAL_ERROR "A build without the tests still builds the tests or the benchmarks")
endif()
file(READ ${WORK_DIR}/generated/install_layout.h layout)
if(NOT layout MATCHES "\"\\.\\./share/games/ostrel\"")
  message(FATAL_ERROR "The installed game would not find its assets by the layout it was given:\n${layout}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
