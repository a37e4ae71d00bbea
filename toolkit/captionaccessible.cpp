// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/captionaccessible.h"

#include <QLabel>
#include <QStringList>

namespace toolkit {

namespace {
// The objectNames of the controls the caption heads, its siblings: looked up when asked,
// so a control that is gone is simply not named.
constexpr char membersProperty[] = "captionMembers";
} // namespace

void labelField(QLabel* label, QWidget* field, const QString& spokenName)
{
    field->setAccessibleName(spokenName);
    label->setAccessibleName(spokenName);
    label->setBuddy(field);
}

void nameWithLabel(QWidget* dialog, const QLabel* label)
{
    dialog->setAccessibleName(dialog->windowTitle() + QStringLiteral(", ") + label->text());
}

void labelGroup(QLabel* caption, const QList<QWidget*>& members)
{
    static const bool installed = [] {
        QAccessible::installFactory(&CaptionAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
    QStringList names;
    for (const QWidget* member : members)
        names << member->objectName();
    caption->setProperty(membersProperty, names);
    // Setting the caption's text may have made Qt's own label interface already
    // (a name change is announced when accessibility is on): replace it with ours.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(caption);
    if (iface && !dynamic_cast<CaptionAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

CaptionAccessible::CaptionAccessible(QLabel* caption)
    : QAccessibleWidget(caption, QAccessible::StaticText)
{
}

QString CaptionAccessible::text(QAccessible::Text t) const
{
    const auto* caption = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name && caption->accessibleName().isEmpty())
        return caption->text();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
CaptionAccessible::relations(QAccessible::Relation match) const
{
    auto all = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled) {
        const QWidget* parent = widget()->parentWidget();
        const QStringList names = widget()->property(membersProperty).toStringList();
        for (const QString& name : names) {
            QWidget* member = parent ? parent->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
            if (QAccessibleInterface* iface = member ? QAccessible::queryAccessibleInterface(member) : nullptr)
                all.append({iface, QAccessible::Labelled});
        }
    }
    return all;
}

QAccessibleInterface* CaptionAccessible::factory(const QString& className, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (className == QLatin1String("QLabel") && label && label->property(membersProperty).isValid())
        return new CaptionAccessible(label);
    return nullptr;
}

} // namespace toolkit
