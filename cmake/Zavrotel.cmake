# Helpers shared by the folders. Sources are collected by pattern so that a new
# file needs no edit of a list: <folder>/*.cpp makes a library, tests/<folder>
# holds *_test.cpp (GoogleTest, one program per folder) and tst_*.cpp (Qt Test,
# one program per file).

# zv_library(<target> <source folder> [QT] [DEPS <targets>...])
function(zv_library target dir)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# zv_gtests(<target> <test folder> DEPS <targets>...)
# One GoogleTest program from every *_test.cpp of the folder.
function(zv_gtests target dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*_fixture.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE ZV_TEST_DATA="${dir}/data" ZV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS logic ENVIRONMENT "ZV_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# zv_qtests(<test folder> DEPS <targets>...)
# One Qt Test program from every tst_*.cpp of the folder, run on the offscreen
# platform. Each also gets tests/support/idle_pool_threads_end.cpp, built once.
function(zv_qtests dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT TARGET zv_qtest_start)
    add_library(zv_qtest_start OBJECT ${PROJECT_SOURCE_DIR}/tests/support/idle_pool_threads_end.cpp)
    target_link_libraries(zv_qtest_start PRIVATE Qt6::Core)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(folder ${dir} NAME)
    set(target ${folder}_${name})
    add_executable(${target} ${src} $<TARGET_OBJECTS:zv_qtest_start>)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} Qt6::Test)
    # The tests read the assembled program directory, and some start the programs.
    # ZV_DEMO_DIR holds its data as the build made it, free of what runs added.
    add_dependencies(${target} program_dir lernavo)
    if(TARGET dikteron)
      add_dependencies(${target} dikteron)
    endif()
    if(TARGET prezentacje)
      add_dependencies(${target} prezentacje)
    endif()
    target_compile_definitions(${target} PRIVATE ZV_TEST_DATA="${dir}/data"
                               ZV_PROGRAM_DIR="${ZV_PROGRAM_DIR}" ZV_DEMO_DIR="${ZV_DEMO_DIR}"
                               ZV_BIN_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS ui TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZV_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
  endforeach()
endfunction()
