// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A caption that heads a group of controls, for assistive technology: a label whose
// "label for" relation names every control of its group (AT-SPI LABEL_FOR), not only
// the one buddy a QLabel can have.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class QLabel;

namespace toolkit {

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
