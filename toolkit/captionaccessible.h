// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels as assistive technology reads them: a label that names its field, the name a
// dialog is announced by, and a caption that heads a group of controls, whose "label
// for" relation names every control of its group (AT-SPI LABEL_FOR), not only the one
// buddy a QLabel can have.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class QLabel;

namespace toolkit {

// Names the field for screen readers and makes the label its buddy. Screen readers
// take a labelled field's name from its label (Orca speaks the label's accessible
// name), so the label carries the same words; what it shows stays its own text.
void labelField(QLabel* label, QWidget* field, const QString& spokenName);

// A screen reader opening a dialog says its name and its longer labels; Orca leaves out
// those under three words. The dialog's name carries its title and the text of such a
// short label that must be heard: "About Citandro, Version 1.1.28".
void nameWithLabel(QWidget* dialog, const QLabel* label);

// Ties the caption to the controls it heads: siblings of it, each with an objectName.
void labelGroup(QLabel* caption, const QList<QWidget*>& members);

class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* caption);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    // Answers Qt's query for a caption given to labelGroup; nullptr for anything else.
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

} // namespace toolkit
