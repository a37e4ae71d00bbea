# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The CTest fixture install_staged: the build BUILD_DIR installed (cmake --install) into
# STAGE_DIR/root and packaged (cpack -G DEB) into STAGE_DIR/package, afresh, for the
# install tests and the checkers to read.
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR}/root COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${STAGE_DIR}/package
  COMMAND_ERROR_IS_FATAL ANY)
