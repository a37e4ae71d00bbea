// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog frmAbout: what the program is, its title and version, how to cite
// it and where to read about its author.
#pragma once

#include "shell/helpdialog.h"

namespace shell {

class About : public HelpDialog {
    Q_OBJECT
public:
    About();

private:
    // Runs each time the dialog is built, before it is first drawn: the caption,
    // the version line and the title, in English, from what the toolkit reports.
    void Form_Load();
};

} // namespace shell
