// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The in-text citation guide frmCuerpo: a read-only card of fourteen fixed lines that
// shows how a source is cited inside the body of a paper. It has no commands; it closes
// through its own close box or with the program.
#pragma once

#include <QWidget>

namespace guide {

class Guide : public QWidget {
    Q_OBJECT
public:
    explicit Guide(QWidget* parent = nullptr);
};

} // namespace guide
