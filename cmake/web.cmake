# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Citandro as a page of a web browser: the folder CITANDRO_PAGE_DIR holds the page's files
# and nothing else (index.html, citandro.js, citandro.wasm, the icons, the web app
# manifest and the service worker that keeps them for offline use). Any static web server
# publishes that folder as it is. Built by scripts/web.sh.
set(CITANDRO_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the page's files are put")

# citandro_web_page(TARGET FOLDER): after each link of TARGET (a program named citandro,
# made by qt_add_executable), its page in FOLDER.
function(citandro_web_page target folder)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -DPAGE_DIR=${folder}
      -DPROGRAM_DIR=$<TARGET_FILE_DIR:${target}>
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DVERSION=${CITANDRO_RELEASE}
      -P ${PROJECT_SOURCE_DIR}/cmake/web-page.cmake
    COMMENT "The page's files in ${folder}"
    VERBATIM)
endfunction()

citandro_web_page(citandro ${CITANDRO_PAGE_DIR})
