// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a top-level window out of the desktop's taskbar.
#pragma once

class QWidget;

namespace toolkit {

// Asks the desktop to leave the window out of the taskbar, from its next showing on
// and every time it is shown again. Qt has no flag for it: on X11 the window carries
// _NET_WM_STATE_SKIP_TASKBAR; on Windows it is owned by a window that is never shown.
// Wayland has no such request: there the window is shown as a transient of the frame
// for as long as the frame is open.
void keepOutOfTaskbar(QWidget* window, QWidget* frame);

} // namespace toolkit
