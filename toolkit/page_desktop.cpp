// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a desktop (toolkit/page.h).
#include "toolkit/page.h"

#include <QWidget>

namespace toolkit {

void showFrame(QWidget* frame) { frame->show(); }
void programEnded() {}
bool clipboardClearedFirst() { return true; }
bool pageCopies(const QString&, const QString&) { return false; }

} // namespace toolkit
