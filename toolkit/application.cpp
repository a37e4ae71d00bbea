// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "toolkit/page.h"
#include "version.h"

#include <QApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

namespace toolkit {

QString title() { return QStringLiteral(CITANDRO_TITLE); }
QString applicationId() { return QStringLiteral(CITANDRO_APP_ID); }

QString versionText()
{
    return u"%1.%2.%3"_s.arg(CITANDRO_VERSION_MAJOR).arg(CITANDRO_VERSION_MINOR).arg(CITANDRO_VERSION_REVISION);
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) // the larger ones for high-DPI screens and taskbars
        icon.addFile(u":/icons/citandro-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

QString qtTranslationsFolder()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // The portable program and the page carry qtbase_es.qm in their resources
    // (CMakeLists.txt): a Windows PC or a browser has no Qt of its own to take it from.
    return u":/translations"_s;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath); // the system's Qt
#endif
}

void end()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
    programEnded(); // a page then says the program has ended
}

} // namespace toolkit
