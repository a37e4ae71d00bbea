// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed text that marks its italic words *like this*, as the 7th edition's guide and
// help dialog write them, shown in a label with those words in italics.
#pragma once

#include <QString>

class QLabel;

namespace toolkit {

// The text without its marks: what a screen reader reads.
QString unmarked(const QString& marked);

// Shows `marked` in `label`: the marked words in italics, every other character as it
// is (never read as markup), and the words alone for a screen reader.
void setMarkedText(QLabel* label, const QString& marked);

} // namespace toolkit
