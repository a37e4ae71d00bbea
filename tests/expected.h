// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests expect to read of the program's titles and version, written once. The
// program's name and version come from the CMake project (CITANDRO_TITLE, CITANDRO_RELEASE,
// CITANDRO_VERSION, which every test program is compiled with: tests/CMakeLists.txt), the
// single source of both; a kind's caption from its catalogue row.
#pragma once

#include <QString>

namespace expected {

inline const QString program = QStringLiteral(CITANDRO_TITLE);   // "Citandro"
inline const QString release = QStringLiteral(CITANDRO_RELEASE); // as About shows it: "1.1.28"
inline const QString version = QStringLiteral(CITANDRO_VERSION); // the version record's: "1.1.0.28"

// The frame's title with that child maximized in it: "Citandro - [Portada]".
inline QString frameTitle(const QString& childCaption)
{
    return program + QStringLiteral(" - [") + childCaption + QLatin1Char(']');
}
inline const QString cover = frameTitle(QStringLiteral("Portada"));
inline const QString guide = QStringLiteral("Cómo citar en el cuerpo del trabajo");

// The help dialogs' titles, and what About says of the version.
inline const QString aboutTitle = QStringLiteral("About ") + program;
inline const QString advertenciasTitle = QStringLiteral("Advertencia");
inline const QString creditosTitle = QStringLiteral("Créditos");
inline const QString novedadesTitle = QStringLiteral("Novedades de la 7.ª edición");
inline const QString aboutVersion = QStringLiteral("Version ") + release;

// A help dialog: its window's name, its menu entry, its title.
struct Dialog {
    QString window;
    QString entry;
    QString title;
};
inline const Dialog about{QStringLiteral("frmAbout"), QStringLiteral("mnuQuees"), aboutTitle};
inline const Dialog advertencias{QStringLiteral("frmAdvert"), QStringLiteral("mnuAdvertencias"), advertenciasTitle};
inline const Dialog creditos{QStringLiteral("frmCreditos"), QStringLiteral("mnuCreditos"), creditosTitle};
inline const Dialog novedades{QStringLiteral("frmNovedades"), QStringLiteral("mnuNovedades"), novedadesTitle};

// A title as a whole-title pattern (POSIX extended, as Driver::window takes it).
inline QString exactly(const QString& title)
{
    QString pattern;
    for (const QChar c : title) {
        if (QStringLiteral("[](){}.*+?^$|\\").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern;
}

} // namespace expected
