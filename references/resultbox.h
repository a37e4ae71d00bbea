// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box txtResultado: an ordinary editable multi-line box that also keeps its
// characters exactly, composed, typed or pasted, and stays quick with very long lines.
#pragma once

#include <QPlainTextEdit>

namespace references {

class ResultBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

    // Shows a composed reference, replacing whatever the box held.
    void setReference(const QString& text);

    // What the box holds, character for character: a composed reference as composed,
    // however the user has edited it since. A line break the user makes in the box
    // (Enter, or a pasted CR, LF or CR LF) is a line feed.
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString textBetween(int from, int to) const;
    void insertTyped(const QString& text);
    void guardChange(int position, int removed, int added);
};

} // namespace references
