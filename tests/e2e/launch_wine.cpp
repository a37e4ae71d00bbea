// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows citandro.exe (CITANDRO_EXECUTABLE) under Wine, in the prefix
// CITANDRO_WINE_PREFIX, on an X display.
#include "harness.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class WineLauncher : public Launcher {
    static QString prefix() { return QStringLiteral(CITANDRO_WINE_PREFIX); }

public:
    QStringList tools() const override { return {u"wine"_s, u"wineboot"_s, u"wineserver"_s, u"xmodmap"_s}; }

    // xdotool types a letter the keyboard map lacks by binding it to a spare key for a
    // moment. Wine keeps the first letter it met on that key, so "Bogotá" typed after
    // "Conversación" came out "Bogotó". Spanish letters get keys of their own on this
    // display instead, before Wine reads the map.
    // Wine's own processes (its server, the desktop process that hands the clipboard to
    // X) live as long as the prefix is in use and belong to the display they started
    // on. Each test program starts them afresh on its own display and ends them with it.
    // The prefix is made if the run has none yet (wineboot, about a minute), so that the
    // program's first start is not slower than the others.
    QString prepare(QProcessEnvironment& env) override
    {
        QStringList spare; // keys with nothing on them ("keycode  93 ="), but the first
        for (const QString& line : harness::run(env, u"xmodmap"_s, {u"-pke"_s}).split(u'\n'))
            if (const QStringList words = line.simplified().split(u' '); words.size() == 3 && words[1] != u"8"_s)
                spare << words[1];
        QStringList bindings;
        for (const char* pair : {"aacute Aacute", "eacute Eacute", "iacute Iacute", "oacute Oacute",
                                 "uacute Uacute", "udiaeresis Udiaeresis", "ntilde Ntilde",
                                 "exclamdown questiondown"})
            if (!spare.isEmpty())
                bindings << u"-e"_s << u"keycode %1 = %2"_s.arg(spare.takeFirst(), QLatin1StringView(pair));
        harness::run(env, u"xmodmap"_s, bindings);

        env.insert(u"WINEPREFIX"_s, prefix());
        env.insert(u"WINEDEBUG"_s, u"-all"_s);
        // No offer to install Mono or Gecko, and no launchers in this machine's menus.
        env.insert(u"WINEDLLOVERRIDES"_s, u"mscoree,mshtml=;winemenubuilder.exe=d"_s);
        harness::run(env, u"wineserver"_s, {u"-k"_s}); // one left by an earlier test program, on its display
        if (QFileInfo::exists(prefix() + u"/system.reg"_s))
            return {};
        QProcess boot;
        boot.setProcessEnvironment(env);
        boot.start(u"wineboot"_s, {u"-i"_s});
        if (!boot.waitForFinished(600000) || boot.exitCode() != 0)
            return u"wineboot could not make the prefix %1: "_s.arg(prefix())
                + QString::fromLocal8Bit(boot.readAllStandardError());
        harness::run(env, u"wineserver"_s, {u"-w"_s}, 60000);
        return {};
    }

    void stop(const QProcessEnvironment& env) override { harness::run(env, u"wineserver"_s, {u"-k"_s}); }

    void start(QProcess& program, const QStringList& arguments, ArgumentVector) const override
    {
        program.start(u"wine"_s, QStringList{QStringLiteral(CITANDRO_EXECUTABLE)} + arguments);
    }

    // Wine starts its own processes with the first program on a display: far slower.
    int firstWindowMs() const override { return 180000; }

    // Wine moves the keyboard to another of its windows when a window manager tells it
    // to (WM_TAKE_FOCUS), or on a click; the X focus alone leaves its keys where they
    // were. With no manager, a click at the window's lower left corner, where the
    // program has nothing to press.
    void keyboardGiven(const QProcessEnvironment& env, const QString& window) const override
    {
        const QString height = harness::run(env, u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, window})
                                   .section(u"HEIGHT="_s, 1)
                                   .section(u'\n', 0, 0);
        harness::run(env, u"xdotool"_s, {u"mousemove"_s, u"--window"_s, window, u"3"_s,
                                        QString::number(height.toInt() - 3), u"click"_s, u"1"_s});
    }

    QString noEmptyArgumentVector() const override
    {
        return u"A Windows program gets its command line as one string, which Wine builds; its windows' class is Wine's"_s;
    }
    QString noMinimizedDialog() const override
    {
        return u"On Windows a dialog with no minimize box cannot be minimized, and Wine does not tell the program "
               u"when a window manager iconifies one anyway"_s;
    }
};

} // namespace

Launcher& programLauncher()
{
    static WineLauncher launcher;
    return launcher;
}
