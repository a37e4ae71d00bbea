// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "version.h"

#include <QLibraryInfo>

namespace toolkit {

QString title() { return QStringLiteral(CITANDRO_TITLE); }
QString applicationId() { return QStringLiteral(CITANDRO_APP_ID); }
int versionMajor() { return CITANDRO_VERSION_MAJOR; }
int versionMinor() { return CITANDRO_VERSION_MINOR; }
int versionRevision() { return CITANDRO_VERSION_REVISION; }
QString integerToText(int value) { return QString::number(value); }

QString qtTranslationsFolder()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // The portable program and the page carry qtbase_es.qm in their resources
    // (CMakeLists.txt): a Windows PC or a browser has no Qt of its own to take it from.
    return QStringLiteral(":/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath); // the system's Qt
#endif
}

} // namespace toolkit
