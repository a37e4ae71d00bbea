// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/failure.h"

#include "toolkit/application.h"

#include <QMessageBox>

namespace toolkit {

void reportFailure(QWidget* parent, const QString& what)
{
    // A modal warning with the program's title and an OK button; exec() blocks until it is
    // dismissed.
    QMessageBox box(QMessageBox::Warning, title(), what, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("msgFailure"));
    // The message is shown as plain text, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace toolkit
