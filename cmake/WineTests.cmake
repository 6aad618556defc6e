# Tests of the cross build run under Wine: every test program goes through a
# wrapper (wine/wine-run.sh.in) that pins the Wine prefix to this build tree,
# keeps one wineserver warm between test programs and hands back the output
# without Windows line ends. The prefix is made once, at build time
# (wine/make-wineprefix.sh), with the settings of wine/prefix-settings.reg:
# the Windows font names mapped to Debian's fonts, no crash dialog, windows
# without a window manager. GoogleTest is built from Debian's sources.
set(KELMORA_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)

add_custom_command(
  OUTPUT ${KELMORA_WINEPREFIX}/.kelmora-ready
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine/make-wineprefix.sh ${KELMORA_WINEPREFIX}
          ${CMAKE_CURRENT_LIST_DIR}/wine/prefix-settings.reg
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wine/make-wineprefix.sh
          ${CMAKE_CURRENT_LIST_DIR}/wine/prefix-settings.reg
  COMMENT "Making the Wine prefix ${KELMORA_WINEPREFIX}"
  VERBATIM USES_TERMINAL)
add_custom_target(wineprefix ALL DEPENDS ${KELMORA_WINEPREFIX}/.kelmora-ready)

set(KELMORA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
# GoogleTest's settings hold in this function's scope only, so in GoogleTest's
# folder and nowhere else: static libraries with GoogleMock, nothing to install
# (its options take these variables rather than making cache entries of their
# own), and none of the project's flags (kelmora_build_options).
function(kelmora_add_googletest)
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(BUILD_SHARED_LIBS OFF)
  set(BUILD_GMOCK ON)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${KELMORA_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endfunction()
kelmora_add_googletest()
