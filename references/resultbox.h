// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box txtResultado: an ordinary editable multi-line box that also keeps the
// composed reference character for character.
#pragma once

#include <QPlainTextEdit>

namespace references {

class ResultBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

    // Shows a composed reference, replacing whatever the box held.
    void setReference(const QString& text);

    // What the box holds: the composed reference exactly as composed while the user has
    // not edited it (a text document turns "\r\n", "\r" and U+2028 into its own line
    // breaks), else the text as edited.
    QString text() const;

private:
    QString m_reference;
};

} // namespace references
