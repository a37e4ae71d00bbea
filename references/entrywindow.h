// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window of a reference kind: labelled one-line fields, the result box and
// four buttons, all built from the kind's row of the catalogue. Built again from the other
// norm's row where it stands, it keeps what was typed.
#pragma once

#include "references/kind.h"
#include "toolkit/colours.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace references {

class ResultBox;

class EntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit EntryWindow(const Kind& kind, QWidget* parent = nullptr);

    const Kind& kind() const { return *m_kind; }

    // Builds the window again from `kind`, the same kind in another norm. Each field
    // keeps its text by name; a field the new row does not show keeps its text for a
    // later rebuild that shows it again. The result box is emptied.
    void rebuild(const Kind& kind);

public Q_SLOTS:
    void cmdResultado_Click(); // composes the kind's template into the result box
    void cmdBorrar_Click();    // empties every field and the result box
    void cmdCopiar_Click();    // puts the result box's text on the clipboard
    void cmdSalir_Click();     // closes the window and discards its texts

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    QPushButton* makeButton(const QString& name, const QString& caption, const QRect& twips);
    // The red notes and blue captions, in their design colours or, where the user's
    // background makes them hard to read, in a readable tone of the same hue.
    void applyColours();

    struct Tinted {
        QLabel* label;
        toolkit::DesignColour designColour;
    };
    QList<Tinted> m_tinted;

    const Kind* m_kind;
    QList<QLineEdit*> m_fields; // in tab order
    QHash<QString, QString> m_hidden; // texts of fields this norm does not show, by name
    ResultBox* m_result = nullptr;
};

} // namespace references
