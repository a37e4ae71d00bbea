// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's facts: its title, ID, version and icon, where Qt's own translations
// are, and its end.
#pragma once

#include <QIcon>
#include <QString>

namespace toolkit {

QString title(); // "Citandro"
QString applicationId(); // names the launcher, the icon and the AppStream entry
// "1.1.28": major, minor and revision, as About shows it, the application reports it
// and the Windows installer lists it.
QString versionText();
QIcon applicationIcon(); // the program's icon in every size it is drawn in
QString qtTranslationsFolder(); // holds qtbase_es.qm, Qt's own texts in Spanish

// Closes every window, dialogs included, without asking, and leaves the event loop
// with status 0; in a page, the page then says the program has ended.
void end();

} // namespace toolkit
