// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Warnings dialog frmAdvert: the adaptation is not an official guide, where to
// send suggestions, and where to read more on the norms.
#pragma once

#include "shell/helpdialog.h"

namespace shell {

class Advert : public HelpDialog {
    Q_OBJECT
public:
    Advert();
};

} // namespace shell
