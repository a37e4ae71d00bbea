# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread model (std::thread
# and Qt need it). Used for Qt itself and for Citandro: scripts/windows.sh passes it to both.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CITANDRO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CITANDRO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CITANDRO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${CITANDRO_MINGW}-windres)

# Libraries and headers come from the MinGW sysroot and the prefixes given in
# CMAKE_PREFIX_PATH (the cross-built Qt); programs run at build time come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${CITANDRO_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The MinGW runtime linked in, so the program needs only Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
