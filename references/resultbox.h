// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box txtResultado: an ordinary editable multi-line box that also keeps its
// characters exactly, composed, typed or pasted, and stays quick with very long lines.
#pragma once

#include "references/apa7.h"

#include <QPlainTextEdit>

namespace references {

class ResultBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

    // Shows a composed reference, replacing whatever the box held; the `italics` runs
    // of it in italics, in the box's own face. Text typed inside an italic run is
    // italic, and outside one upright, as in any editor; text pasted in takes no format
    // of where it came from.
    void setReference(const QString& text, const QList<Span>& italics = {});

    // What the box holds, character for character: a composed reference as composed,
    // however the user has edited it since. A line break the user makes in the box is a
    // line feed: Enter, and a CR, LF or CR LF typed, committed by an input method or
    // pasted from another program. Text cut or copied in a result box keeps its line
    // breaks as they were when it is pasted or dropped into one. The promise is about
    // characters, not lines: a CR break followed by an LF break reads back as CR LF,
    // which wherever it goes next, the box included, is one line break.
    QString text() const;

    // text() as HTML: the italic runs in <i>...</i>, "&", "<" and ">" escaped, and no
    // other markup or style, so that the paper's own style applies where it is pasted.
    QString html() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString textBetween(int from, int to) const;
    template <typename Edit>
    void keepingBreaks(Edit edit);
    void guardChange(int position, int removed, int added);

    // The edit under way: its last change, how many changes and new undo steps it made.
    struct Changes {
        int from = 0;
        int removed = 0;
        int added = 0;
        int changes = 0;
        int steps = 0;
    } m_edit;
};

} // namespace references
