// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Advertencias (warnings) dialog frmAdvert: the adaptation is not an official guide, where to
// send suggestions, and where to read more on the norms.
#pragma once

#include "shell/helpdialog.h"

namespace shell {

class Advertencias : public HelpDialog {
    Q_OBJECT
public:
    Advertencias();
};

} // namespace shell
