# Helpers for the test and fuzz targets. Every target names its sources
# explicitly in the CMakeLists.txt of its folder.
include(GoogleTest)

# kelmora_add_gtests(<folder> TESTS <x_test.cpp...> LIBS <libs...> [QT])
# One GoogleTest executable per test file, named <folder>_<x_test>, its tests
# discovered by ctest. QT: the widget tests' main(), which starts a
# QApplication on the offscreen platform.
function(kelmora_add_gtests folder)
  cmake_parse_arguments(arg "QT" "" "TESTS;LIBS" ${ARGN})
  foreach(source IN LISTS arg_TESTS)
    get_filename_component(name ${source} NAME_WE)
    kelmora_add_gtest(${folder}_${name} ${source} ${arg_QT} LIBS ${arg_LIBS})
  endforeach()
endfunction()

function(kelmora_add_gtest target source qt)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest GTest::gmock)
  if(qt)
    target_link_libraries(${target} PRIVATE kelmora_qt_test_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS gui)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
  endif()
endfunction()

# kelmora_add_fuzzer(<target> SOURCE <file> LIBS <libs...>): one libFuzzer
# executable (only in the fuzz build).
function(kelmora_add_fuzzer target)
  cmake_parse_arguments(arg "" "SOURCE" "LIBS" ${ARGN})
  add_executable(${target} ${arg_SOURCE})
  target_link_libraries(${target} PRIVATE ${arg_LIBS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()
