# Every module collects its sources by pattern, so adding a file to a module
# needs no edit here. Tests: every tests/<module>/*_test.cpp becomes one
# GoogleTest executable; fuzz_*.cpp files become libFuzzer targets.
include(GoogleTest)

function(kelmora_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kelmora_add_gtests(<module> LIBS <libs...> [QT] [EXCLUDE <regex>])
function(kelmora_add_gtests module)
  cmake_parse_arguments(arg "QT" "EXCLUDE" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src IN LISTS tests)
    if(arg_EXCLUDE AND src MATCHES "${arg_EXCLUDE}")
      continue()
    endif()
    get_filename_component(name ${src} NAME_WE)
    set(target ${module}_${name})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest GTest::gmock)
    if(arg_QT)
      target_link_libraries(${target} PRIVATE kelmora_test_support)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8" LABELS gui
        DISCOVERY_TIMEOUT 60)
    else()
      target_link_libraries(${target} PRIVATE GTest::gtest_main)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
  endforeach()
endfunction()

# kelmora_add_fuzzers(LIBS <libs...>): one libFuzzer executable per fuzz_*.cpp
function(kelmora_add_fuzzers)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  if(NOT KELMORA_FUZZ)
    return()
  endif()
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_*.cpp)
  foreach(src IN LISTS fuzzers)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${arg_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY KELMORA_FUZZERS ${name})
  endforeach()
endfunction()
