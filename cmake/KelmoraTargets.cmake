# Helpers for the project's targets: the tests, the fuzzers and the link of
# the Windows program. Every target names its sources explicitly in the
# CMakeLists.txt of its folder and links kelmora_build_options (the root
# CMakeLists.txt), directly or through these helpers.
include(GoogleTest)

# kelmora_link_windows_program(<target> [TEST])
# Links <target> as kelmora.exe is linked: one static executable (the -static
# of kelmora_build_options) with the program's resources (icon, manifest,
# texts, pictures, version information) taken in whole, a Windows GUI program
# that enters at wWinMain (-municode) and keeps no symbols (-s). TEST: a test
# program, which keeps GoogleTest's main() and its symbols.
function(kelmora_link_windows_program target)
  cmake_parse_arguments(arg "TEST" "" "" ${ARGN})
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:kelmora_win32_resources>)
  target_link_libraries(${target} PRIVATE kelmora_build_options)
  if(NOT arg_TEST)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)
    target_link_options(${target} PRIVATE -municode -s)
  endif()
endfunction()

# kelmora_add_gtests(<folder> TESTS <x_test.cpp...> LIBS <libs...> [options])
# One GoogleTest executable per test file, named <folder>_<x_test>, its tests
# discovered by ctest. The options, for every one of them:
#   QT                the widget tests' main(), which starts a QApplication
#                     on the offscreen platform (and the label gui)
#   WINDOWS_PROGRAM   linked as kelmora.exe is, with the program's resources
#                     (kelmora_link_windows_program ... TEST)
#   GUI               the label gui: the test needs windows and a display
#   RUN_SERIAL        one test at a time, nothing else running beside it
#   NO_PRETTY_VALUES  the value-parameterised tests named by index, not value
#   RESOURCE_LOCK <name>  never at the same time as another test holding name
set(kelmora_gtest_flags QT WINDOWS_PROGRAM GUI RUN_SERIAL NO_PRETTY_VALUES)

function(kelmora_add_gtests folder)
  cmake_parse_arguments(arg "${kelmora_gtest_flags}" "RESOURCE_LOCK" "TESTS;LIBS" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelmora_add_gtests(${folder}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(options LIBS ${arg_LIBS})
  foreach(flag IN LISTS kelmora_gtest_flags)
    if(arg_${flag})
      list(APPEND options ${flag})
    endif()
  endforeach()
  if(arg_RESOURCE_LOCK)
    list(APPEND options RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  foreach(source IN LISTS arg_TESTS)
    get_filename_component(name ${source} NAME_WE)
    kelmora_add_gtest(${folder}_${name} SOURCE ${source} ${options})
  endforeach()
endfunction()

# kelmora_add_gtest(<target> SOURCE <x_test.cpp> LIBS <libs...> [options]):
# one of them, with the options of kelmora_add_gtests.
function(kelmora_add_gtest target)
  cmake_parse_arguments(arg "${kelmora_gtest_flags}" "SOURCE;RESOURCE_LOCK" "LIBS" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelmora_add_gtest(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${target} ${arg_SOURCE})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest GTest::gmock kelmora_build_options)
  # The test's own code is optimised less than the code it tests: the
  # libraries keep their build's -O3 or -O2, while -O3 on the test bodies
  # (GoogleTest's macros, thousands of them) took half of every build's time
  # and bought nothing. -O1, not -O0, so that the tests still run fast under
  # qemu and Wine and the optimiser's warnings still see their code.
  target_compile_options(${target} PRIVATE
    $<$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>:-O1>)
  set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
  set(properties "")
  if(arg_QT)
    target_link_libraries(${target} PRIVATE kelmora_qt_test_main)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    set(arg_GUI TRUE)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(arg_WINDOWS_PROGRAM)
    kelmora_link_windows_program(${target} TEST)
  endif()
  if(arg_GUI)
    list(APPEND properties LABELS gui)
  endif()
  if(arg_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(arg_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  if(arg_NO_PRETTY_VALUES)
    list(APPEND discovery NO_PRETTY_VALUES)
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  gtest_discover_tests(${target} ${discovery} ${properties})
endfunction()

# kelmora_add_fuzzer(<target> SOURCE <file> LIBS <libs...>): one libFuzzer
# executable (only in the fuzz build).
function(kelmora_add_fuzzer target)
  cmake_parse_arguments(arg "" "SOURCE" "LIBS" ${ARGN})
  add_executable(${target} ${arg_SOURCE})
  target_link_libraries(${target} PRIVATE ${arg_LIBS} kelmora_build_options)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()

# kelmora_check_build_options(<folder>): stops the configuration when a
# library or program of the project (<folder> and the folders below it, not
# GoogleTest's) does not link kelmora_build_options, which would build it
# without the project's warnings, sanitizers or Windows settings.
function(kelmora_check_build_options folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(NOT "kelmora_build_options" IN_LIST libs)
        message(FATAL_ERROR "${target} does not link kelmora_build_options")
      endif()
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    string(FIND "${subfolder}/" "${PROJECT_SOURCE_DIR}/" at)
    if(at EQUAL 0)
      kelmora_check_build_options(${subfolder})
    endif()
  endforeach()
endfunction()
