// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop for an end-to-end test: a display with its driver (input and clipboard),
// and the launcher of the program under test, put together (harness.h says how a
// platform is added). What a user does there, and how the program starts and ends,
// is written once here against those parts.
#pragma once

#include "expected.h"
#include "harness.h"
#include "menuroute.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class VirtualDesktop {
public:
    explicit VirtualDesktop(Launcher& launcher = programLauncher()) : m_launcher(launcher) {}
    ~VirtualDesktop() { stop(); }

    // Brings up that display, with a runtime folder of its own as a desktop session
    // provides, then makes the launcher ready on it. Returns an error message, empty
    // when all is running.
    QString start(std::unique_ptr<DisplayServer> display);
    // The display the launcher shows the program on (X on Xvfb for the desktop builds),
    // with the window manager of that command line if one is given.
    QString start(const QStringList& windowManager = {}) { return start(m_launcher.display(windowManager)); }
    // Wayland on a headless weston.
    QString startWayland() { return start(std::make_unique<WaylandDisplay>()); }
    void stop();

    // What a program on this display is started with.
    QProcessEnvironment environment() const { return m_env; }
    const Launcher& launcher() const { return m_launcher; }
    // The display's driver; the test fails on a display that has none.
    const Driver& driver() const;

    // Runs a tool on the display; returns what it printed, exactly / trimmed.
    QString output(const QString& name, const QStringList& args, int timeoutMs = 10000) const
    {
        return harness::run(m_env, name, args, timeoutMs);
    }
    QString tool(const QString& name, const QStringList& args, int timeoutMs = 10000) const
    {
        return output(name, args, timeoutMs).trimmed();
    }

    // The driver's, for the tests to read as a user's actions.
    void keys(const QStringList& names) const { driver().keys(names); }
    // Chooses from the frame's menus as a user does: each key once the menu it is meant
    // for is on screen.
    void menu(const QList<menuroute::Key>& route) const;
    void type(const QString& text) const { driver().type(text); }
    QString clipboard() const { return driver().clipboard(); }
    QString clipboard(const QString& format) const { return driver().clipboard(format); }
    QString windowName(const QString& id) const { return driver().windowName(id); }
    QString window(const QString& title) const { return driver().window(title); }
    QString activeWindow() const { return driver().activeWindow(); }
    QString property(const QString& id, const QString& name) const { return driver().property(id, name); }
    // Gives the window the keyboard, as far as the program needs to take it.
    void focus(const QString& id) const;
    // The program's frame once it is shown; its title carries the maximized child's caption.
    QString frameWindow() const { return driver().firstWindow(expected::program, m_launcher.firstWindowMs()); }

    // The program on this display: started with its name and those arguments, or with an
    // empty argument vector; its frame given the keyboard (returns the frame, empty if it
    // never appeared); ended by Archivo > Salir (returns what went wrong, empty if it ended
    // at once with status 0, quietly).
    using ArgumentVector = Launcher::ArgumentVector;
    static constexpr ArgumentVector NoArgumentVector = Launcher::NoArgumentVector;
    QString startProgram(QProcess& program, const QStringList& arguments = {},
                         ArgumentVector argv = Launcher::NameAndArguments) const;
    QString endBySalir(QProcess& program) const;
    // What a test function starts from: the program running with its cover page in
    // front, its frame (in `frame`) given the keyboard. A program that runs is kept as a
    // test function before left it (a function ends at the cover page, or ends the
    // program); one that does not is started. Returns what went wrong, empty if nothing.
    QString atCover(QProcess& program, QString& frame) const;
    // Ends a program that a failed test left running, if any: asked first, killed if it
    // lingers.
    static void killLeftover(QProcess& program) { harness::finish(program); }
    // Ends a helper: asked first, killed if it lingers.
    static void finish(QProcess& p) { harness::finish(p); }
    // In an entry window: types the fields in tab order from the focus, composes, copies.
    void fillComposeAndCopy(const QStringList& fields) const;

private:
    Launcher& m_launcher;
    std::unique_ptr<DisplayServer> m_display;
    QTemporaryDir m_runtimeDir;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
};
