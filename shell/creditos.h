// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Credits dialog frmCreditos: the guides to the APA norms that were consulted.
#pragma once

#include "shell/helpdialog.h"

namespace shell {

class Creditos : public HelpDialog {
    Q_OBJECT
public:
    Creditos();
};

} // namespace shell
