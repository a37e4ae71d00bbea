# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Windows program under Wine, on Xvfb: the end-to-end tests of this
# machine's program built a second time against citandro.exe, its version record, its
# installer. They share one Wine prefix, made afresh by the first of them in a run and
# removed after the last; one runs at a time, each ending Wine's processes with its display.
find_program(CITANDRO_WINE wine)
find_program(CITANDRO_WINDRES_64 x86_64-w64-mingw32-windres)
if(NOT CITANDRO_WINE OR NOT CITANDRO_WINDRES_64)
  message(FATAL_ERROR "The Windows tests need wine and x86_64-w64-mingw32-windres: run scripts/windows.sh --test")
endif()
set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)

# The end-to-end harness with the Wine launcher: the same tests, citandro.exe under Wine.
add_library(citandro_e2e_wine STATIC e2e/launch_wine.cpp)
target_link_libraries(citandro_e2e_wine PUBLIC citandro_e2e_harness)
set(wine_definitions CITANDRO_EXECUTABLE="${CITANDRO_WINDOWS_PROGRAM}" CITANDRO_WINE_PREFIX="${wine_prefix}")
target_compile_definitions(citandro_e2e_wine PRIVATE ${wine_definitions})

set(windows_tests "")
foreach(e2e test_e2e test_e2e_openbox test_e2e_kinds test_e2e_apa7)
  citandro_test(${e2e}_wine SOURCES e2e/${e2e}.cpp
    LIBS citandro_e2e_wine citandro_references citandro_app citandro_examples Qt6::Test)
  list(APPEND windows_tests ${e2e}_wine)
endforeach()
# The installer scripts/windows.sh makes beside the program, unless another is named.
if(NOT CITANDRO_WINDOWS_INSTALLER)
  get_filename_component(program_folder ${CITANDRO_WINDOWS_PROGRAM} DIRECTORY)
  set(CITANDRO_WINDOWS_INSTALLER ${program_folder}/${CITANDRO_EXECUTABLE_NAME}-${CITANDRO_RELEASE}-setup.exe)
endif()
if(CITANDRO_WINDOWS_INSTALLER)
  citandro_test(test_installer_wine SOURCES windows/test_installer.cpp LIBS citandro_e2e_wine citandro_app Qt6::Test)
  target_compile_definitions(test_installer_wine PRIVATE ${wine_definitions} INSTALLER="${CITANDRO_WINDOWS_INSTALLER}")
  list(APPEND windows_tests test_installer_wine)
endif()
# Wine's first start in a run makes the prefix: minutes on a loaded machine, longer
# than Qt Test's five minutes for one test function.
set_tests_properties(${windows_tests} PROPERTIES TIMEOUT 1800 RESOURCE_LOCK wine_prefix FIXTURES_REQUIRED wine_prefix
  ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1500000")

citandro_test(test_versionrecord_exe SOURCES unit/test_versionrecord.cpp LIBS Qt6::Core)
target_compile_definitions(test_versionrecord_exe PRIVATE WINDRES="${CITANDRO_WINDRES_64}"
  EXECUTABLE="${CITANDRO_WINDOWS_PROGRAM}" PREPROCESSOR="" VERSION_RECORD="" ICON="${CITANDRO_ICON}")
list(APPEND windows_tests test_versionrecord_exe)

add_test(NAME wine_prefix_fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${wine_prefix})
set_tests_properties(wine_prefix_fresh PROPERTIES FIXTURES_SETUP wine_prefix)
add_test(NAME wine_prefix_removed COMMAND ${CMAKE_COMMAND} -E rm -rf ${wine_prefix})
set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine_prefix)
set_tests_properties(${windows_tests} wine_prefix_fresh wine_prefix_removed PROPERTIES LABELS windows)
# What scripts/windows.sh --test builds.
add_custom_target(citandro_windows_tests DEPENDS ${windows_tests})
