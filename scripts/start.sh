#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Citandro (the program alone, as the package has it:
# cmake --workflow --preset program) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# A window needs a display: say so before installing or building anything.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<'HINT'
scripts/start.sh: no display found (DISPLAY is not set); nothing was installed or built.
Run it in a desktop session, or under a virtual display (Debian package xvfb):
    xvfb-run -a scripts/start.sh
HINT
  exit 2
fi

scripts/install-deps.sh
source scripts/common.sh
cmake --workflow --preset program
exec build-release/citandro
