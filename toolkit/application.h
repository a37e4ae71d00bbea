// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title and version numbers, integer to text, and where Qt's own
// translations are.
#pragma once

#include <QString>

namespace toolkit {

QString title(); // "Citandro"
QString applicationId(); // names the launcher, the icon and the AppStream entry
int versionMajor();
int versionMinor();
int versionRevision();
QString integerToText(int value); // decimal digits, a minus sign if negative, no blank
QString qtTranslationsFolder(); // holds qtbase_es.qm, Qt's own texts in Spanish

} // namespace toolkit
