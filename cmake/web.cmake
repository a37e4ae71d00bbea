# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Citandro as a page of a web browser: the folder CITANDRO_PAGE_DIR holds the page's files
# and nothing else (index.html, citandro.js, citandro.wasm, the icons, the web app
# manifest and the service worker that keeps them for offline use), each text and code
# file with its brotli (.br) and gzip (.gz) copy beside it, for a host that serves
# precompressed files. Any static web server publishes that folder as it is. Built by
# scripts/web.sh.
set(CITANDRO_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the page's files are put")
# The compressors of the copies: Debian's brotli, and zopfli, whose gzip files are smaller
# than gzip -9's and read by every gzip reader.
find_program(CITANDRO_BROTLI brotli REQUIRED)
find_program(CITANDRO_ZOPFLI zopfli REQUIRED)

# citandro_web_page(TARGET FOLDER): after each link of TARGET (a program named citandro,
# made by qt_add_executable), its page in FOLDER.
function(citandro_web_page target folder)
  # The function index.html calls to start the program (Qt names it after the target).
  set_target_properties(${target} PROPERTIES QT_WASM_EXPORT_NAME createQtAppInstance)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -DPAGE_DIR=${folder}
      -DPROGRAM_DIR=$<TARGET_FILE_DIR:${target}>
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DVERSION=${CITANDRO_RELEASE}
      -DBROTLI=${CITANDRO_BROTLI} -DZOPFLI=${CITANDRO_ZOPFLI}
      -P ${PROJECT_SOURCE_DIR}/cmake/web-page.cmake
    COMMENT "The page's files in ${folder}"
    VERBATIM)
endfunction()

citandro_web_page(citandro ${CITANDRO_PAGE_DIR})
