# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the page in a browser, on the page's folder that scripts/web.sh built
# (CITANDRO_WEB_PAGE): the end-to-end tests of this machine's program built a second
# time against the page (launch_browser.cpp), and the page's own test. Programs of this
# machine that drive a headless browser through its WebDriver; each program is built once
# and registered once per browser engine of CITANDRO_BROWSERS (an engine is a module of
# pagedriver.py, tests/web/<engine>.py), as <program>_<engine>, the engine given to it in
# CITANDRO_BROWSER. Labelled "web"; `scripts/web.sh --test` configures a build with the
# folder and runs them.
set(CITANDRO_BROWSERS chromium firefox webkit CACHE STRING
  "The browser engines the page's tests run in (tests/web/<engine>.py), a list")
# What each engine needs of this machine, and the packages that bring it. pagedriver.py
# runs in Debian's own Python, with its WebDriver client.
execute_process(COMMAND /usr/bin/python3 -c "import selenium" RESULT_VARIABLE no_selenium OUTPUT_QUIET ERROR_QUIET)
if(no_selenium)
  message(FATAL_ERROR "The browser tests need python3-selenium: run scripts/web.sh --test")
endif()
foreach(engine IN LISTS CITANDRO_BROWSERS)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/web/${engine}.py)
    message(FATAL_ERROR "No browser engine ${engine}: tests/web/${engine}.py")
  endif()
  set(missing "")
  if(engine STREQUAL "chromium")
    find_program(CITANDRO_CHROMEDRIVER chromedriver)
    if(NOT CITANDRO_CHROMEDRIVER OR NOT EXISTS /usr/bin/chromium)
      set(missing "chromium and chromium-driver")
    endif()
  elseif(engine STREQUAL "firefox")
    execute_process(COMMAND /usr/bin/python3 -c "import websocket" RESULT_VARIABLE no_client OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS /usr/bin/firefox-esr OR no_client)
      set(missing "firefox-esr and python3-websocket")
    endif()
  elseif(engine STREQUAL "webkit")
    find_program(CITANDRO_XVFB Xvfb)
    execute_process(COMMAND /usr/bin/python3 -c
      "import gi; gi.require_version('Gtk', '3.0'); gi.require_version('WebKit2', '4.1'); from gi.repository import Gtk, WebKit2"
      RESULT_VARIABLE no_webkit OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS /usr/bin/WebKitWebDriver OR NOT CITANDRO_XVFB OR no_webkit)
      set(missing "webkit2gtk-driver, gir1.2-webkit2-4.1, python3-gi and xvfb")
    endif()
  endif()
  if(missing)
    message(FATAL_ERROR "The browser tests in ${engine} need ${missing}: run scripts/web.sh --test")
  endif()
endforeach()
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)

# The end-to-end harness with the browser as its display and the page as the program.
add_library(citandro_e2e_browser STATIC web/browserdisplay.cpp web/launch_browser.cpp)
target_link_libraries(citandro_e2e_browser PUBLIC citandro_e2e_harness Qt6::Network)
target_include_directories(citandro_e2e_browser PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/web)
target_compile_definitions(citandro_e2e_browser PUBLIC CITANDRO_WEB_PAGE="${CITANDRO_WEB_PAGE}"
  PRIVATE PAGEDRIVER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/web/pagedriver.py"
    SERVE_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/web/serve.py")

# Each built as a test program, registered below once per engine.
set(web_programs "")
function(citandro_web_program name)
  citandro_test_program(${name} ${ARGN})
  set(web_programs ${web_programs} ${name} PARENT_SCOPE)
endfunction()
foreach(e2e test_e2e test_e2e_kinds test_e2e_apa7)
  citandro_web_program(${e2e}_web SOURCES e2e/${e2e}.cpp
    LIBS citandro_e2e_browser citandro_references citandro_app citandro_examples)
endforeach()
citandro_web_program(test_web SOURCES web/test_web.cpp LIBS citandro_e2e_browser citandro_references)

# Every kind typed key by key into a page drawn on the CPU, on a busy machine: longer than
# Qt Test's five minutes for one function. One browser at a time: each draws on the CPU.
# Each engine's run in a folder of its own, for what it leaves there (test_web's screenshot).
foreach(engine IN LISTS CITANDRO_BROWSERS)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/web-${engine})
  file(MAKE_DIRECTORY ${folder})
  foreach(program IN LISTS web_programs)
    add_test(NAME ${program}_${engine} COMMAND ${program} WORKING_DIRECTORY ${folder})
    set(environment ${CITANDRO_TEST_ENVIRONMENT} QTEST_FUNCTION_TIMEOUT=1500000 CITANDRO_BROWSER=${engine})
    set_tests_properties(${program}_${engine} PROPERTIES LABELS web TIMEOUT 1800 RESOURCE_LOCK browser
      ENVIRONMENT "${environment}")
  endforeach()
endforeach()
# What scripts/web.sh --test builds.
add_custom_target(citandro_web_tests DEPENDS ${web_programs})
