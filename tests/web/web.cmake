# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the page in a browser: programs of this machine that drive Debian's headless
# Chromium on the page's folder that scripts/web.sh built (CITANDRO_WEB_PAGE). Labelled
# "web"; `scripts/web.sh --test` configures a build with the folder and runs them.
find_program(CITANDRO_CHROMEDRIVER chromedriver)
if(NOT CITANDRO_CHROMEDRIVER OR NOT EXISTS /usr/bin/chromium)
  message(FATAL_ERROR "The browser tests need chromium and chromium-driver: run scripts/web.sh --test")
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)

# The menu routes are the end-to-end harness's (e2e/menuroute.h).
add_library(citandro_web_testing STATIC web/browserpage.cpp)
target_link_libraries(citandro_web_testing PUBLIC citandro_e2e_harness Qt6::Network)
target_include_directories(citandro_web_testing PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
target_compile_definitions(citandro_web_testing PRIVATE
  PAGEDRIVER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/web/pagedriver.py")

citandro_test(test_web SOURCES web/test_web.cpp LIBS citandro_web_testing citandro_examples Qt6::Gui Qt6::Test)
target_compile_definitions(test_web PRIVATE PAGE_DIR="${CITANDRO_WEB_PAGE}")
# 22 kinds typed key by key into software-drawn WebGL on a busy machine: longer than Qt
# Test's five minutes for one function.
set_tests_properties(test_web PROPERTIES LABELS web TIMEOUT 1800 ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1500000")
