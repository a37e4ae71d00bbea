// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X display for the end-to-end tests, with or without a window manager,
// and the tools that drive a program on it as a user does: xdotool for the keyboard
// and the windows, xclip for the clipboard, xprop for what the desktop is told. Or,
// instead of X, a Wayland compositor (weston, headless) with no X server at all.
// The program is Citandro as built for this machine, or the Windows citandro.exe, which
// runs under Wine (CITANDRO_WINE_PREFIX names the Wine prefix, empty for a native program).
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class VirtualDesktop {
public:
    ~VirtualDesktop() { stop(); }

    // Starts Xvfb on a display nobody uses, then the window manager if one is named
    // (its command line), and waits until it manages the display. Under Wine it also
    // makes the prefix if the run has none yet (wineboot, about a minute), so that the
    // program's first start is not slower than the others. Returns an error message,
    // empty when all is running.
    QString start(const QStringList& windowManager = {});
    // Starts weston on no hardware, drawing in memory, with a socket of its own in a
    // runtime folder of its own; programs started with environment() use it natively.
    // Returns an error message, empty when it takes clients.
    QString startWayland();
    void stop();

    // What a program on this display is started with: DISPLAY, a runtime folder as a
    // desktop session provides, no QT_QPA_PLATFORM; under Wine, the prefix, Wine quiet.
    // On Wayland: WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland, no DISPLAY.
    QProcessEnvironment environment() const { return m_env; }

    // Runs a tool against the display; returns what it printed, exactly / trimmed.
    QString output(const QString& name, const QStringList& args, int timeoutMs = 10000) const;
    QString tool(const QString& name, const QStringList& args, int timeoutMs = 10000) const;

    void keys(const QStringList& names) const;
    void type(const QString& text) const;
    QString clipboard() const; // blanks at either end kept

    // The program's frame once it is mapped; its title carries the maximized child's caption.
    QString frameWindow() const;
    QString windowName(const QString& id) const; // once it stays the same for 100 ms
    // The visible top-level window of exactly that title, if any.
    QString window(const QString& title) const;
    // Gives the window the keyboard: through the window manager when there is one.
    void focus(const QString& id) const;
    QString activeWindow() const;
    // A property of a window as xprop prints it ("WM_STATE", "_NET_WM_STATE").
    QString property(const QString& id, const QString& name) const;

    // Citandro on this display: started with its name and those arguments, or with an
    // empty argument vector, not even its name (as execve allows); its frame given the
    // keyboard (returns the frame, empty if it never appeared); ended by "&Salir"
    // (returns what went wrong, empty if it ended at once with status 0, quietly).
    enum ArgumentVector { NameAndArguments, NoArgumentVector };
    QString startProgram(QProcess& program, const QStringList& arguments = {},
                         ArgumentVector argv = NameAndArguments) const;
    // Ends a program that a failed test left running, if any.
    static void killLeftover(QProcess& program);
    // Ends a helper: asked first, killed if it lingers.
    static void finish(QProcess& p);
    QString endBySalir(QProcess& program) const;
    // In an entry window: types the fields in tab order from the focus, composes, copies.
    void fillComposeAndCopy(const QStringList& fields) const;

    // True when the program is the Windows citandro.exe, run under Wine.
    static bool underWine();

private:
    QString prepareWine();

    QProcess m_xvfb;
    QProcess m_windowManager;
    QProcess m_compositor;
    QTemporaryDir m_runtimeDir;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
};
