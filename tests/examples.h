// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One made-up reference for each kind, and the reference it must give: checked
// against the catalogue by the unit tests and typed into the real program by the
// end-to-end tests.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace examples {

struct Example {
    QString window;
    QString input;    // the fields' values: "txtAutor=Mena, B.|txtAño=2001"; a field not named is left empty
    QString expected; // the reference, exactly
};

// One for each of the 22 kinds, in menu order.
const QList<Example>& kinds();

// The same in the 7th edition, the examples of its design; `expected` marks the italic
// parts *like this*.
const QList<Example>& kindsApa7();

// A reference marked *like this* as the characters it stands for.
QString unmarked(const QString& marked);

// "txtAutor=Mena, B.|txtAño=2001" -> values by field name.
QHash<QString, QString> valuesOf(const QString& input);

// The rows of a data-driven test, one an example, named after its window, in the
// columns "window", "input" and "expected".
void addRows(const QList<Example>& examples);

} // namespace examples
