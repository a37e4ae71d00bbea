# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, citandro-<release>-setup.exe, made by NSIS's makensis from
# resources/windows/installer.nsi: `cmake --build <dir> --target citandro_installer`
# (scripts/windows.sh does). The program goes in as built, with the numbers of this project.
find_program(CITANDRO_MAKENSIS makensis)
if(NOT CITANDRO_MAKENSIS)
  message(STATUS "makensis not found (Debian package nsis): no installer")
  return()
endif()
set(CITANDRO_INSTALLER ${PROJECT_BINARY_DIR}/${CITANDRO_EXECUTABLE_NAME}-${CITANDRO_RELEASE}-setup.exe)
set(script ${CMAKE_CURRENT_LIST_DIR}/../resources/windows/installer.nsi)
add_custom_command(OUTPUT ${CITANDRO_INSTALLER}
  COMMAND ${CITANDRO_MAKENSIS} -V2 -NOCD
    -DPROGRAM=$<TARGET_FILE:citandro> -DICON=${CITANDRO_ICON}
    -DVERSION=${PROJECT_VERSION} -DRELEASE=${CITANDRO_RELEASE}
    -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUTFILE=${CITANDRO_INSTALLER}
    ${script}
  DEPENDS citandro ${script} ${CITANDRO_ICON} ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making the installer ${CITANDRO_EXECUTABLE_NAME}-${CITANDRO_RELEASE}-setup.exe"
  VERBATIM)
add_custom_target(citandro_installer DEPENDS ${CITANDRO_INSTALLER})
