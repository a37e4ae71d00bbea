// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog frmNovedades: the ten things a student who learnt the 5th edition of APA
// writes differently in the 7th. A help dialog like the Warnings dialog.
#pragma once

#include "shell/helpdialog.h"

namespace shell {

class Novedades : public HelpDialog {
    Q_OBJECT
public:
    Novedades();
};

} // namespace shell
