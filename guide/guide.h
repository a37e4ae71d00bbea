// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The in-text citation guide frmCuerpo: a read-only card of fixed lines that shows how
// a source is cited inside the body of a paper, in the norm the entry windows compose
// in (the 5th edition's fourteen lines, or the 7th's). It has no commands; it closes
// through its own close box or with the program.
#pragma once

#include "references/kind.h"

#include <QWidget>

namespace guide {

class Guide : public QWidget {
    Q_OBJECT
public:
    explicit Guide(references::Norm norm = references::Norm::Apa5, QWidget* parent = nullptr);

    // Shows the guide of the other norm where it stands.
    void setNorm(references::Norm norm);

private:
    void build5th();
    void build7th();
};

} // namespace guide
