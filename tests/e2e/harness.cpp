// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace harness {

bool waitUntil(const std::function<bool()>& done, int timeoutMs, int pollMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(std::min<qint64>(pollMs, std::max<qint64>(deadline.remainingTime(), 1)));
        if (deadline.hasExpired())
            return done();
    }
    return true;
}

QString run(const QProcessEnvironment& env, const QString& name, const QStringList& args, int timeoutMs, int* status)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(name, args);
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    if (status)
        *status = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

void finish(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
}

QString missingTool(const QStringList& names)
{
    for (const QString& name : names)
        if (QStandardPaths::findExecutable(name).isEmpty())
            return u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(name);
    return {};
}

} // namespace harness

// ---- X: xdotool, xclip, xprop -----------------------------------------------------------

class XDriver : public Driver {
public:
    explicit XDriver(const XDisplay& display) : m_display(display) {}
    void setEnvironment(const QProcessEnvironment& env) { m_env = env; }
    QString tool(const QString& name, const QStringList& args, int timeoutMs = 10000) const
    {
        return harness::run(m_env, name, args, timeoutMs).trimmed();
    }

    void keys(const QStringList& names) const override
    {
        tool(u"xdotool"_s, QStringList{u"key"_s, u"--delay"_s, u"60"_s} + names);
    }

    // xdotool types a letter that the keyboard map lacks (ñ, á) by binding it to a spare
    // key for the moment, then restoring the map. A busy program may read the map only
    // after it is restored and lose the letter, so such letters are typed slowly.
    void type(const QString& text) const override
    {
        qsizetype start = 0;
        while (start < text.size()) {
            const bool ascii = text[start].unicode() < 0x80;
            qsizetype end = start + 1;
            while (ascii && end < text.size() && text[end].unicode() < 0x80)
                ++end;
            tool(u"xdotool"_s, {u"type"_s, u"--delay"_s, ascii ? u"20"_s : u"250"_s, text.mid(start, end - start)});
            start = end;
        }
    }

    // xclip asks the clipboard's owner for its text and waits for the answer as long as
    // it takes. An owner that is itself taking the clipboard over may never answer a
    // request that came in between (Wine's does not, under load): each read gets a few
    // seconds, and the test's deadline asks again, rather than one read waiting out the
    // test's whole time and coming back empty.
    QString clipboard() const override
    {
        return harness::run(m_env, u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s}, 3000);
    }

    QString clipboard(const QString& format) const override
    {
        return harness::run(m_env, u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, format}, 3000);
    }

    // Asked again and again rather than once with --sync: under Wine a single search
    // has once waited out all its time while the window came up (it was there later).
    QString firstWindow(const QString& prefix, int timeoutMs) const override
    {
        QString found;
        harness::waitUntil(
            [&] {
                found = tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u'^' + prefix})
                            .section(u'\n', 0, 0);
                return !found.isEmpty();
            },
            timeoutMs, 250);
        return found;
    }

    // As the cover page comes back in front, the frame's title may pass through
    // "Citandro" and back more than once within a few milliseconds (so it does under
    // Wine): the title is the one that stays for 100 ms.
    QString windowName(const QString& id) const override
    {
        QString name = tool(u"xdotool"_s, {u"getwindowname"_s, id});
        harness::waitUntil(
            [&] {
                QThread::msleep(100);
                const QString again = tool(u"xdotool"_s, {u"getwindowname"_s, id});
                return std::exchange(name, again) == again;
            },
            2000, 0);
        return name;
    }

    QString window(const QString& title) const override
    {
        return tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u'^' + title + u'$'})
            .section(u'\n', 0, 0);
    }

    QString activeWindow() const override { return tool(u"xdotool"_s, {u"getactivewindow"_s}); }

    bool focus(const QString& id) const override
    {
        const bool managed = m_display.managed();
        tool(u"xdotool"_s, {managed ? u"windowactivate"_s : u"windowfocus"_s, u"--sync"_s, id});
        return managed;
    }

    QString property(const QString& id, const QString& name) const override
    {
        return tool(u"xprop"_s, {u"-id"_s, id, name});
    }

    QString shownWindows() const override
    {
        return tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"."_s, u"getwindowname"_s, u"%@"_s});
    }

    // A menu is a window of its own, straight under the root (a window manager's frames
    // are too; the windows they hold are not).
    QString topWindows() const override
    {
        return tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--maxdepth"_s, u"1"_s, u"--name"_s, QString()});
    }

private:
    const XDisplay& m_display;
    QProcessEnvironment m_env;
};

XDisplay::XDisplay(const QStringList& windowManager)
    : m_windowManagerCommand(windowManager), m_driver(new XDriver(*this))
{
}

XDisplay::~XDisplay()
{
    stop();
    delete m_driver;
}

const Driver* XDisplay::driver() const
{
    return m_driver;
}

QString XDisplay::start(QProcessEnvironment& env)
{
    if (const QString missing = harness::missingTool(QStringList{u"Xvfb"_s, u"xdotool"_s, u"xclip"_s, u"xprop"_s}
                                                     + m_windowManagerCommand.mid(0, 1));
        !missing.isEmpty())
        return missing;
    // Xvfb picks a display number nobody uses and tells it once it takes requests.
    // -noreset: by default the server resets whenever its last client leaves, and a
    // program connecting in that moment is refused (a helper such as the accessibility
    // bus launcher often is the only client, for an instant, before the program).
    m_xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                             u"-nolisten"_s, u"tcp"_s});
    if (!harness::waitUntil([&] { m_xvfb.waitForReadyRead(100); return m_xvfb.canReadLine(); }, 20000, 0))
        return u"Xvfb did not start: "_s + QString::fromLocal8Bit(m_xvfb.readAllStandardError());
    env.insert(u"DISPLAY"_s, u':' + QString::fromLatin1(m_xvfb.readLine()).trimmed());
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    m_driver->setEnvironment(env);
    if (m_windowManagerCommand.isEmpty())
        return {};

    m_windowManager.setProcessEnvironment(env);
    m_windowManager.start(m_windowManagerCommand.first(), m_windowManagerCommand.mid(1));
    if (!m_windowManager.waitForStarted())
        return m_windowManagerCommand.first() + u" did not start"_s;
    // A window manager announces itself on the root window (EWMH).
    const bool managing = harness::waitUntil(
        [&] {
            return m_windowManager.state() == QProcess::NotRunning
                || m_driver->tool(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains(u"window id"_s);
        },
        20000, 100);
    if (!managing || m_windowManager.state() == QProcess::NotRunning)
        return m_windowManagerCommand.first() + u" never managed the display %1: "_s.arg(env.value(u"DISPLAY"_s))
            + QString::fromLocal8Bit(m_windowManager.readAllStandardError() + m_windowManager.readAllStandardOutput());
    return {};
}

void XDisplay::stop()
{
    harness::finish(m_windowManager);
    harness::finish(m_xvfb);
}

std::unique_ptr<DisplayServer> Launcher::display(const QStringList& windowManager) const
{
    return std::make_unique<XDisplay>(windowManager);
}

// ---- Wayland: weston, headless ---------------------------------------------------------

QString WaylandDisplay::start(QProcessEnvironment& env)
{
    if (const QString missing = harness::missingTool({u"weston"_s, u"weston-screenshooter"_s}); !missing.isEmpty())
        return missing;
    // Wayland wants the runtime folder private: the socket is the session's door.
    const QString runtime = env.value(u"XDG_RUNTIME_DIR"_s);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = u"citandro-test"_s;
    env.insert(u"WAYLAND_DISPLAY"_s, socket);
    env.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_SOCKET"_s);

    // --debug lets weston-screenshooter in; --idle-time=0: the screen never locks.
    m_compositor.setProcessEnvironment(env);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.start(u"weston"_s, {u"--backend=headless-backend.so"_s, u"--use-pixman"_s, u"--socket="_s + socket,
                                     u"--width=1024"_s, u"--height=768"_s, u"--idle-time=0"_s, u"--debug"_s});
    if (!m_compositor.waitForStarted())
        return u"weston did not start"_s;
    // weston listens on its socket once its backend runs, and answers clients once its
    // shell is loaded.
    const bool listening = harness::waitUntil(
        [&] { return m_compositor.state() == QProcess::NotRunning || QFileInfo::exists(runtime + u'/' + socket); },
        20000);
    if (!listening || m_compositor.state() == QProcess::NotRunning)
        return u"weston never listened: "_s + QString::fromLocal8Bit(m_compositor.readAll());
    return {};
}
