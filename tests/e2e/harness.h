// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts an end-to-end test is made of, each platform's as a part of its own:
//
//   DisplayServer  where the program shows its windows and what it is started with
//             (its environment): X on Xvfb, bare or with a window manager (XDisplay);
//             Wayland on a headless weston (WaylandDisplay).
//   Driver    each display's input and clipboard, as a user has them: keys (named as X
//             names them: "alt+l", "Tab", "Return"), text typed, the clipboard read
//             from another process, the top-level windows by title. XDriver: xdotool,
//             xclip, xprop. BrowserDriver (tests/web/browserdisplay.h): WebDriver key
//             actions, the browser's Clipboard API, the page's title as the active
//             window's. A display reached through the accessibility bus alone
//             (Wayland) has none.
//   Launcher  how the program under test is started there, and the display it is shown
//             on unless a test names another: the program built for this machine
//             (launch_native.cpp) and citandro.exe under Wine (launch_wine.cpp), on X;
//             the page in a browser (tests/web/launch_browser.cpp), on the browser
//             (BrowserDisplay: the page served on localhost, the browser under WebDriver).
//             A test program is linked with one launcher (tests/CMakeLists.txt,
//             tests/windows/windows.cmake, tests/web/web.cmake); the same test source
//             runs with each.
//
// VirtualDesktop (desktop.h) puts a display, its driver and the launcher together; the
// tests say what display they need and use only those parts' interfaces, so no shared
// method asks which platform it runs on.
//
// Adding a platform: a DisplayServer that brings up what the program is shown in and
// returns its Driver; a Launcher (launch_<platform>.cpp, defining programLauncher())
// that starts the program there and names that display; a library of the harness with
// that launcher, and the tests built against it with the label of the platform.
// Nothing in the shared parts changes. What a platform cannot do (an empty argument
// vector, a window manager's minimize), its launcher or driver says, and the test that
// needs it skips with that reason.
//
// Every wait is a deadline polled with waitUntil(); nothing waits for a fixed time.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <memory>

namespace harness {

// Polls `done` every `pollMs` until it holds or `timeoutMs` have passed; returns
// whether it held. `done` is asked once more at the deadline.
bool waitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 50);

// Runs a tool in that environment and returns what it printed on its standard output
// (what it printed so far, if it had to be killed after `timeoutMs`); `status`, if
// given, gets its exit status (-1 when it did not end in time).
QString run(const QProcessEnvironment& env, const QString& name, const QStringList& args, int timeoutMs = 10000,
            int* status = nullptr);

// Ends a helper: asked first, killed if it lingers.
void finish(QProcess& p);

// "name is missing: run scripts/install-deps.sh --tests" for the first of those tools
// that is not on PATH; empty when all are.
QString missingTool(const QStringList& names);

} // namespace harness

// The input and the clipboard of a display.
class Driver {
public:
    virtual ~Driver() = default;
    // Presses keys one after another (X names: "alt+l", "Tab", "space", "Return").
    virtual void keys(const QStringList& names) const = 0;
    // Types text, letters beyond ASCII included.
    virtual void type(const QString& text) const = 0;
    // What the clipboard holds as text, blanks at either end kept; empty if nothing
    // could be read.
    virtual QString clipboard() const = 0;
    // What the clipboard holds in that format ("text/html"), as UTF-8 text; empty if it
    // holds no such format.
    virtual QString clipboard(const QString& format) const = 0;
    // The top-level windows by id: the first visible one whose title starts with
    // `prefix` (waited for up to `timeoutMs`; empty if none came), a window's title once
    // it stays, the visible window whose whole title matches `title` (a POSIX regular
    // expression: brackets escaped; empty if none), the window that has the keyboard.
    virtual QString firstWindow(const QString& prefix, int timeoutMs) const = 0;
    virtual QString windowName(const QString& id) const = 0;
    virtual QString window(const QString& title) const = 0;
    virtual QString activeWindow() const = 0;
    // Gives the window the keyboard, as the desktop lets a user do it. Returns true when
    // a window manager handed it over (and told the program, WM_TAKE_FOCUS on X), false
    // when only the input focus was moved.
    virtual bool focus(const QString& id) const = 0;
    // A property the desktop is told of a window ("_NET_WM_STATE", "WM_CLASS"), as
    // text; empty where the desktop has no such thing.
    virtual QString property(const QString& id, const QString& name) const = 0;
    // The windows shown, by title, for whoever reads a failure.
    virtual QString shownWindows() const = 0;
    // The windows shown at the top of the window tree, menus included, by id: a menu
    // coming on screen or leaving it changes them.
    virtual QString topWindows() const = 0;
    // Whether keys pressed before the program took the ones before them still reach it
    // in order, each where the one before left the focus (a browser queues the page's
    // key events): then a route through the menus need not wait for each menu to show.
    virtual bool queuesKeys() const { return false; }
};

class DisplayServer {
public:
    virtual ~DisplayServer() = default;
    // Brings the display up and puts into `env` what a program needs to use it. Returns
    // an error message, empty when it runs.
    virtual QString start(QProcessEnvironment& env) = 0;
    virtual void stop() = 0;
    // Its input and clipboard; null on a display reached only through the accessibility bus.
    virtual const Driver* driver() const = 0;
};

// An X server (Xvfb) on a display number nobody uses, with a window manager if one is
// named (its command line), waited for until it manages the display.
class XDisplay : public DisplayServer {
public:
    explicit XDisplay(const QStringList& windowManager = {});
    ~XDisplay() override;
    QString start(QProcessEnvironment& env) override;
    void stop() override;
    const Driver* driver() const override;
    bool managed() const { return m_windowManager.state() == QProcess::Running; }

private:
    QStringList m_windowManagerCommand;
    QProcess m_xvfb;
    QProcess m_windowManager;
    class XDriver* m_driver;
};

// weston on no hardware, drawing in memory, with a socket of its own in the runtime
// folder; programs started with its environment use it natively (QT_QPA_PLATFORM=wayland,
// no DISPLAY).
class WaylandDisplay : public DisplayServer {
public:
    QString start(QProcessEnvironment& env) override;
    void stop() override { harness::finish(m_compositor); }
    const Driver* driver() const override { return nullptr; }

private:
    QProcess m_compositor;
};

// How the program under test is started on a display.
class Launcher {
public:
    enum ArgumentVector { NameAndArguments, NoArgumentVector };
    virtual ~Launcher() = default;
    // The display a test asks for when it names no other (an X server, with the window
    // manager of that command line if one is given), as the program is shown there.
    virtual std::unique_ptr<DisplayServer> display(const QStringList& windowManager) const;
    // The tools it needs, checked before the display starts.
    virtual QStringList tools() const { return {}; }
    // Once the display runs: makes ready what the program needs there, and adds to the
    // environment. Returns an error message, empty when all is ready.
    virtual QString prepare(QProcessEnvironment& env) { Q_UNUSED(env); return {}; }
    // When the display is about to stop.
    virtual void stop(const QProcessEnvironment& env) { Q_UNUSED(env); }
    // Starts the program, whose environment is set: with its name and those arguments,
    // or with an empty argument vector, not even its name.
    virtual void start(QProcess& program, const QStringList& arguments, ArgumentVector argv) const = 0;
    // How long its first window may take to appear.
    virtual int firstWindowMs() const { return 20000; }
    // After the driver moved the input focus to a window with no window manager to tell
    // the program: what else the program needs to take the keyboard.
    virtual void keyboardGiven(const QProcessEnvironment& env, const QString& window) const
    {
        Q_UNUSED(env);
        Q_UNUSED(window);
    }
    // Why the program cannot be started with an empty argument vector; empty if it can.
    virtual QString noEmptyArgumentVector() const { return {}; }
    // Why a window manager's minimizing of a dialog does not reach the program; empty if it does.
    virtual QString noMinimizedDialog() const { return {}; }
    // Why the HTML the program copies is not on the clipboard as the program wrote it
    // (rewritten on the way by what holds the clipboard); empty if it is.
    virtual QString copiedHtmlRewritten() const { return {}; }
};

// The launcher this test program is built with (launch_native.cpp, launch_wine.cpp...).
Launcher& programLauncher();
