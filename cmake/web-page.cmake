# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake/web.cmake after each link: puts the page's files in PAGE_DIR, and names the
# service worker's cache after the version and this build (the program's files' digest),
# so that a new build replaces what a browser keeps; then compresses each file a server
# would, beside it (.br, .gz), the two compressors side by side.
file(REMOVE_RECURSE ${PAGE_DIR})
file(MAKE_DIRECTORY ${PAGE_DIR})
file(COPY ${PROGRAM_DIR}/citandro.js ${PROGRAM_DIR}/citandro.wasm DESTINATION ${PAGE_DIR})
# The favicon, and the icons the manifest names for an installed app.
file(COPY ${SOURCE_DIR}/resources/icons/citandro-32.png
  ${SOURCE_DIR}/resources/web/citandro-192.png ${SOURCE_DIR}/resources/web/citandro-512.png
  DESTINATION ${PAGE_DIR})
file(SHA256 ${PAGE_DIR}/citandro.wasm wasm_digest)
file(SHA256 ${PAGE_DIR}/citandro.js js_digest)
string(SHA256 build "${wasm_digest}${js_digest}")
string(SUBSTRING "${build}" 0 12 BUILD)
# The program's size as it is, for the loading page's progress: the download's own length
# is the compressed one's when the server sends a compressed copy.
file(SIZE ${PAGE_DIR}/citandro.wasm WASM_SIZE)
foreach(page index.html sw.js manifest.webmanifest)
  configure_file(${SOURCE_DIR}/resources/web/${page}.in ${PAGE_DIR}/${page} @ONLY)
endforeach()
foreach(file index.html citandro.js citandro.wasm sw.js manifest.webmanifest)
  execute_process(
    COMMAND ${BROTLI} --best --force --keep ${PAGE_DIR}/${file}
    COMMAND ${ZOPFLI} ${PAGE_DIR}/${file}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
