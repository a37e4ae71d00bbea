# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the page in a browser, on the page's folder that scripts/web.sh built
# (CITANDRO_WEB_PAGE): the end-to-end tests of this machine's program built a second
# time against the page (launch_browser.cpp), and the page's own test. Programs of this
# machine that drive a headless browser (CITANDRO_BROWSER, an engine of pagedriver.py:
# chromium) through its WebDriver. Labelled "web"; `scripts/web.sh --test` configures a
# build with the folder and runs them.
set(CITANDRO_BROWSER chromium CACHE STRING "The browser engine of the page's tests (tests/web/<engine>.py)")
if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/web/${CITANDRO_BROWSER}.py)
  message(FATAL_ERROR "No browser engine ${CITANDRO_BROWSER}: tests/web/${CITANDRO_BROWSER}.py")
endif()
if(CITANDRO_BROWSER STREQUAL "chromium")
  find_program(CITANDRO_CHROMEDRIVER chromedriver)
  if(NOT CITANDRO_CHROMEDRIVER OR NOT EXISTS /usr/bin/chromium)
    message(FATAL_ERROR "The browser tests need chromium and chromium-driver: run scripts/web.sh --test")
  endif()
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)

# The end-to-end harness with the browser as its display and the page as the program.
add_library(citandro_e2e_browser STATIC web/browserdisplay.cpp web/launch_browser.cpp)
target_link_libraries(citandro_e2e_browser PUBLIC citandro_e2e_harness Qt6::Network)
target_include_directories(citandro_e2e_browser PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/web)
target_compile_definitions(citandro_e2e_browser PUBLIC CITANDRO_WEB_PAGE="${CITANDRO_WEB_PAGE}"
  PRIVATE PAGEDRIVER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/web/pagedriver.py" CITANDRO_BROWSER="${CITANDRO_BROWSER}")

set(web_tests "")
foreach(e2e test_e2e test_e2e_kinds test_e2e_apa7)
  citandro_test(${e2e}_web SOURCES e2e/${e2e}.cpp
    LIBS citandro_e2e_browser citandro_references citandro_app citandro_examples Qt6::Test)
  list(APPEND web_tests ${e2e}_web)
endforeach()
citandro_test(test_web SOURCES web/test_web.cpp LIBS citandro_e2e_browser Qt6::Test)
list(APPEND web_tests test_web)
# Every kind typed key by key into software-drawn WebGL on a busy machine: longer than
# Qt Test's five minutes for one function. One browser at a time: each draws on the CPU.
set_tests_properties(${web_tests} PROPERTIES LABELS web TIMEOUT 1800 RESOURCE_LOCK browser
  ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1500000")
# What scripts/web.sh --test builds.
add_custom_target(citandro_web_tests DEPENDS ${web_tests})
