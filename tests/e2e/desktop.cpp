// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

bool VirtualDesktop::underWine()
{
    return !QStringLiteral(CITANDRO_WINE_PREFIX).isEmpty();
}

QString VirtualDesktop::start(const QStringList& windowManager)
{
    QStringList needed{u"Xvfb"_s, u"xdotool"_s, u"xclip"_s, u"xprop"_s};
    if (!windowManager.isEmpty())
        needed << windowManager.first();
    if (underWine())
        needed << u"wine"_s << u"wineboot"_s << u"wineserver"_s << u"xmodmap"_s;
    for (const QString& name : std::as_const(needed))
        if (QStandardPaths::findExecutable(name).isEmpty())
            return u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(name);

    // Xvfb picks a display number nobody uses and tells it once it takes requests.
    // -noreset: by default the server resets whenever its last client leaves, and a
    // program connecting in that moment is refused (a helper such as the accessibility
    // bus launcher often is the only client, for an instant, before the program).
    m_xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                             u"-nolisten"_s, u"tcp"_s});
    const QDeadlineTimer deadline(20000);
    while (!m_xvfb.canReadLine()) {
        if (deadline.hasExpired() || !m_xvfb.waitForReadyRead(int(deadline.remainingTime())))
            return u"Xvfb did not start: "_s + QString::fromLocal8Bit(m_xvfb.readAllStandardError());
    }
    const QString display = QString::fromLatin1(m_xvfb.readLine()).trimmed();
    m_env.insert(u"DISPLAY"_s, u':' + display);
    m_env.insert(u"XDG_RUNTIME_DIR"_s, m_runtimeDir.path()); // as a desktop session provides
    m_env.insert(u"XDG_CONFIG_HOME"_s, m_runtimeDir.path()); // the window manager's defaults, no one's settings
    m_env.remove(u"QT_QPA_PLATFORM"_s);
    if (underWine()) {
        // xdotool types a letter the keyboard map lacks by binding it to a spare key
        // for a moment. Wine keeps the first letter it met on that key, so "Bogotá"
        // typed after "Conversación" came out "Bogotó". Spanish letters get keys of
        // their own on this display instead, before Wine reads the map.
        QStringList spare; // keys with nothing on them ("keycode  93 ="), but the first
        for (const QString& line : tool(u"xmodmap"_s, {u"-pke"_s}).split(u'\n'))
            if (const QStringList words = line.simplified().split(u' '); words.size() == 3 && words[1] != u"8"_s)
                spare << words[1];
        QStringList bindings;
        for (const char* pair : {"aacute Aacute", "eacute Eacute", "iacute Iacute", "oacute Oacute",
                                 "uacute Uacute", "udiaeresis Udiaeresis", "ntilde Ntilde",
                                 "exclamdown questiondown"})
            if (!spare.isEmpty())
                bindings << u"-e"_s << u"keycode %1 = %2"_s.arg(spare.takeFirst(), QLatin1StringView(pair));
        tool(u"xmodmap"_s, bindings);
        if (const QString failure = prepareWine(); !failure.isEmpty())
            return failure;
    }
    if (windowManager.isEmpty())
        return {};

    m_windowManager.setProcessEnvironment(m_env);
    m_windowManager.start(windowManager.first(), windowManager.mid(1));
    if (!m_windowManager.waitForStarted())
        return windowManager.first() + u" did not start"_s;
    // A window manager announces itself on the root window (EWMH).
    while (!tool(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains(u"window id"_s)) {
        if (deadline.hasExpired() || m_windowManager.state() == QProcess::NotRunning)
            return windowManager.first() + u" never managed the display %1: "_s.arg(m_env.value(u"DISPLAY"_s))
                + QString::fromLocal8Bit(m_windowManager.readAllStandardError() + m_windowManager.readAllStandardOutput());
        QThread::msleep(100);
    }
    return {};
}

void VirtualDesktop::finish(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
}

QString VirtualDesktop::startWayland()
{
    for (const QString& name : {u"weston"_s, u"weston-screenshooter"_s})
        if (QStandardPaths::findExecutable(name).isEmpty())
            return u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(name);
    // Wayland wants the runtime folder private: the socket is the session's door.
    const QString runtime = m_runtimeDir.path();
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = u"citandro-test"_s;
    m_env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    m_env.insert(u"XDG_CONFIG_HOME"_s, runtime); // weston's defaults, no one's weston.ini
    m_env.insert(u"WAYLAND_DISPLAY"_s, socket);
    m_env.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
    m_env.remove(u"DISPLAY"_s);
    m_env.remove(u"WAYLAND_SOCKET"_s);

    // --debug lets weston-screenshooter in; --idle-time=0: the screen never locks.
    m_compositor.setProcessEnvironment(m_env);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.start(u"weston"_s, {u"--backend=headless-backend.so"_s, u"--use-pixman"_s, u"--socket="_s + socket,
                                     u"--width=1024"_s, u"--height=768"_s, u"--idle-time=0"_s, u"--debug"_s});
    if (!m_compositor.waitForStarted())
        return u"weston did not start"_s;
    // weston listens on its socket once its backend runs, and answers clients once its
    // shell is loaded.
    const QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(runtime + u'/' + socket)) {
        if (deadline.hasExpired() || m_compositor.state() == QProcess::NotRunning)
            return u"weston never listened: "_s + QString::fromLocal8Bit(m_compositor.readAll());
        QThread::msleep(50);
    }
    return {};
}

void VirtualDesktop::killLeftover(QProcess& program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.kill();
    program.waitForFinished();
}

// Wine's own processes (its server, the desktop process that hands the clipboard to X)
// live as long as the prefix is in use and belong to the display they started on. Each
// test program starts them afresh on its own display and ends them with it.
QString VirtualDesktop::prepareWine()
{
    const QString prefix = QStringLiteral(CITANDRO_WINE_PREFIX);
    m_env.insert(u"WINEPREFIX"_s, prefix);
    m_env.insert(u"WINEDEBUG"_s, u"-all"_s);
    // No offer to install Mono or Gecko, and no launchers in this machine's menus.
    m_env.insert(u"WINEDLLOVERRIDES"_s, u"mscoree,mshtml=;winemenubuilder.exe=d"_s);
    tool(u"wineserver"_s, {u"-k"_s}); // one left by an earlier test program, on its display
    if (QFileInfo::exists(prefix + u"/system.reg"_s))
        return {};
    QProcess boot;
    boot.setProcessEnvironment(m_env);
    boot.start(u"wineboot"_s, {u"-i"_s});
    if (!boot.waitForFinished(600000) || boot.exitCode() != 0)
        return u"wineboot could not make the prefix %1: "_s.arg(prefix) + QString::fromLocal8Bit(boot.readAllStandardError());
    tool(u"wineserver"_s, {u"-w"_s}, 60000);
    return {};
}

void VirtualDesktop::stop()
{
    if (underWine() && m_xvfb.state() == QProcess::Running)
        tool(u"wineserver"_s, {u"-k"_s});
    finish(m_windowManager);
    finish(m_xvfb);
    finish(m_compositor);
}

QString VirtualDesktop::output(const QString& name, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(name, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString VirtualDesktop::tool(const QString& name, const QStringList& args, int timeoutMs) const
{
    return output(name, args, timeoutMs).trimmed();
}

void VirtualDesktop::keys(const QStringList& names) const
{
    tool(u"xdotool"_s, QStringList{u"key"_s, u"--delay"_s, u"60"_s} + names);
}

// xdotool types a letter that the keyboard map lacks (ñ, á) by binding it to a spare
// key for the moment, then restoring the map. A busy program may read the map only
// after it is restored and lose the letter, so such letters are typed slowly.
void VirtualDesktop::type(const QString& text) const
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

QString VirtualDesktop::clipboard() const
{
    return output(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s});
}

QString VirtualDesktop::frameWindow() const
{
    // Wine starts its own processes with the first program on a display: far slower.
    // Asked again and again rather than once with --sync: under Wine a single search
    // has once waited out all its time while the frame came up (it was there later).
    const QDeadlineTimer deadline(underWine() ? 180000 : 20000);
    do {
        const QString found = tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Citandro"_s});
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QThread::msleep(250);
    } while (!deadline.hasExpired());
    return {};
}

QString VirtualDesktop::windowName(const QString& id) const
{
    // As the cover page comes back in front, the frame's title may pass through
    // "Citandro" and back more than once within a few milliseconds (so it does under
    // Wine): the title is the one that stays.
    QString name = tool(u"xdotool"_s, {u"getwindowname"_s, id});
    for (int read = 0; read < 20; ++read) {
        QThread::msleep(100);
        const QString again = tool(u"xdotool"_s, {u"getwindowname"_s, id});
        if (again == name)
            break;
        name = again;
    }
    return name;
}

QString VirtualDesktop::window(const QString& title) const
{
    return tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + title + u'$'})
        .section(u'\n', 0, 0);
}

void VirtualDesktop::focus(const QString& id) const
{
    const bool managed = m_windowManager.state() == QProcess::Running;
    tool(u"xdotool"_s, {managed ? u"windowactivate"_s : u"windowfocus"_s, u"--sync"_s, id});
    if (managed || !underWine())
        return;
    // Wine moves the keyboard to another of its windows when a window manager tells it
    // to (WM_TAKE_FOCUS), or on a click; the X focus alone leaves its keys where they
    // were. With no manager, a click at the window's lower left corner, where the
    // program has nothing to press.
    const QString height = tool(u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, id})
                               .section(u"HEIGHT="_s, 1).section(u'\n', 0, 0);
    tool(u"xdotool"_s, {u"mousemove"_s, u"--window"_s, id, u"3"_s, QString::number(height.toInt() - 3),
                        u"click"_s, u"1"_s});
}

QString VirtualDesktop::activeWindow() const
{
    return tool(u"xdotool"_s, {u"getactivewindow"_s});
}

QString VirtualDesktop::property(const QString& id, const QString& name) const
{
    return tool(u"xprop"_s, {u"-id"_s, id, name});
}

QString VirtualDesktop::startProgram(QProcess& program, const QStringList& arguments, ArgumentVector argv) const
{
    program.setProcessEnvironment(m_env);
    if (underWine()) {
        program.start(u"wine"_s, QStringList{QStringLiteral(CITANDRO_EXECUTABLE)} + arguments);
    } else {
        // QProcess always passes the program's name: for none, the child runs the program
        // itself, the last thing it does before QProcess would.
        const QByteArray path = QFile::encodeName(QStringLiteral(CITANDRO_EXECUTABLE));
        QByteArrayList variables;
        for (const QString& variable : m_env.toStringList())
            variables << variable.toLocal8Bit();
        std::vector<char*> environment;
        for (QByteArray& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        if (argv == NoArgumentVector)
            program.setChildProcessModifier([&] {
                char* none[] = {nullptr};
                ::execve(path.constData(), none, environment.data());
                ::_exit(127);
            });
        program.start(QFile::decodeName(path), arguments);
        program.setChildProcessModifier({});
    }
    if (!program.waitForStarted())
        return {};
    const QString frame = frameWindow();
    if (!frame.isEmpty())
        focus(frame);
    else // what there was instead, for whoever reads the failure
        qWarning("no frame; the windows shown: %s; the program said: %s",
                 qPrintable(tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"."_s, u"getwindowname"_s, u"%@"_s})),
                 qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    return frame;
}

QString VirtualDesktop::endBySalir(QProcess& program) const
{
    keys({u"alt+a"_s, u"s"_s}); // Archivo, the first menu with that access key
    if (!program.waitForFinished(10000))
        return u"the program did not end"_s;
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return u"status %1: %2"_s.arg(program.exitCode()).arg(errors);
    return errors; // not a single warning from Qt
}

void VirtualDesktop::fillComposeAndCopy(const QStringList& fields) const
{
    for (const QString& text : fields) {
        type(text);
        keys({u"Tab"_s});
    }
    keys({u"space"_s});                               // "Resultado ->"
    keys({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s}); // past the result box and "Borrar" to "Copiar"
}
