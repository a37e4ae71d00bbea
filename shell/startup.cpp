// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "shell/mainwindow.h"
#include "toolkit/application.h"
#include "toolkit/fieldaccessible.h"
#include "toolkit/fonts.h"
#include "toolkit/iconstyle.h"
#include "toolkit/page.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace shell {

bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM) // a page is its own display
    const auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::fputs("citandro: no hay pantalla (DISPLAY no está definido).\n"
                   "citandro: no display found (DISPLAY is not set).\n"
                   "Run it in a desktop session, or under a virtual display (Debian package xvfb):\n"
                   "    xvfb-run -a citandro\n",
                   stderr);
        return false;
    }
#endif
    return true;
}

void configure(QApplication& app)
{
    QApplication::setApplicationName(toolkit::title());
    QApplication::setApplicationVersion(toolkit::versionText());
    QApplication::setDesktopFileName(toolkit::applicationId()); // windows match their launcher

    QApplication::setStyle(new toolkit::IconStyle); // the platform's style, its title-bar icons made once
    toolkit::installFontSubstitutes();
    QApplication::setFont(toolkit::systemFont()); // the default face of every window
    toolkit::installFieldAccessible(); // fields read whole by screen readers

    // Qt's own texts (context menus, window menus, standard buttons) in Spanish.
    QLocale::setDefault(QLocale(QLocale::Spanish));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish), u"qtbase"_s, u"_"_s, toolkit::qtTranslationsFolder()))
        QApplication::installTranslator(translator);
}

MainWindow* startUp(QApplication& app)
{
    configure(app);
    auto* frame = new MainWindow; // deletes itself when closed
    toolkit::showFrame(frame);
    frame->registry().show(u"frmSplash"_s);
    return frame;
}

} // namespace shell
