// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include "menuroute.h"

using namespace Qt::StringLiterals;

QString VirtualDesktop::start(std::unique_ptr<DisplayServer> display)
{
    if (const QString missing = harness::missingTool(m_launcher.tools()); !missing.isEmpty())
        return missing;
    // Set before the display starts: WaylandDisplay::start reads XDG_RUNTIME_DIR to make it
    // private and put its socket there.
    m_env.insert(u"XDG_RUNTIME_DIR"_s, m_runtimeDir.path()); // as a desktop session provides
    m_env.insert(u"XDG_CONFIG_HOME"_s, m_runtimeDir.path()); // the desktop's defaults, no one's settings
    m_display = std::move(display);
    if (const QString failure = m_display->start(m_env); !failure.isEmpty())
        return failure;
    // The launcher is prepared only once the display runs, so it sees the DISPLAY or
    // WAYLAND_DISPLAY that the display put into m_env.
    return m_launcher.prepare(m_env);
}

void VirtualDesktop::stop()
{
    // Stop before start, or a second stop, does nothing: the destructor calls stop() again after
    // m_display was reset.
    if (!m_display)
        return;
    // The launcher is told first, while its display is still up.
    m_launcher.stop(m_env);
    m_display->stop();
    m_display.reset();
}

const Driver& VirtualDesktop::driver() const
{
    // WaylandDisplay has no driver, so any driver use there ends the test here.
    const Driver* driver = m_display ? m_display->driver() : nullptr;
    if (!driver)
        qFatal("this display has no driver: the test reaches the program through the accessibility bus");
    return *driver;
}

void VirtualDesktop::focus(const QString& id) const
{
    // Under a window manager the driver activates the window and returns true; otherwise only the
    // input focus moved, and the launcher adds what its program needs.
    if (!driver().focus(id))
        m_launcher.keyboardGiven(m_env, id);
}

QString VirtualDesktop::startProgram(QProcess& program, const QStringList& arguments, ArgumentVector argv) const
{
    program.setProcessEnvironment(m_env);
    m_launcher.start(program, arguments, argv);
    if (!program.waitForStarted())
        return {};
    // An empty frame means the first window never appeared within the launcher's firstWindowMs().
    const QString frame = frameWindow();
    if (!frame.isEmpty())
        focus(frame);
    else // what there was instead, for whoever reads the failure
        qWarning("no frame; the windows shown: %s; the program said: %s", qPrintable(driver().shownWindows()),
                 qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    return frame;
}

QString VirtualDesktop::atCover(QProcess& program, QString& frame) const
{
    // A program that an earlier test function left running keeps the frame id held in `frame`;
    // only a stopped one is started again.
    if (program.state() == QProcess::NotRunning) {
        frame = startProgram(program);
        if (frame.isEmpty())
            return u"the frame never appeared"_s;
    } else {
        focus(frame);
    }
    // Wine may map the frame a moment before it hands X the title its cover page gives it.
    QString title;
    if (!harness::waitUntil([&] { return (title = windowName(frame)) == expected::cover; }, 20000, 100))
        return u"the frame's title is \"%1\", not the cover page's"_s.arg(title);
    return {};
}

void VirtualDesktop::menu(const QList<menuroute::Key>& route) const
{
    // A driver that queues keys gets the whole route in one call.
    if (driver().queuesKeys()) {
        QStringList names;
        for (const menuroute::Key& key : route)
            names << key.name;
        keys(names);
        return;
    }
    // Otherwise the top-level windows are read before each key, and after a key that shows a menu
    // the next key waits up to 10 s for that list to change; the last key never waits.
    for (qsizetype i = 0; i < route.size(); ++i) {
        const QString before = driver().topWindows();
        keys({route[i].name});
        if (route[i].showsMenu && i + 1 < route.size())
            harness::waitUntil([&] { return driver().topWindows() != before; }, 10000, 50);
    }
}

QString VirtualDesktop::endBySalir(QProcess& program) const
{
    menu(menuroute::route(u"mnuSalir"_s));
    if (!program.waitForFinished(10000))
        return u"the program did not end"_s;
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return u"status %1: %2"_s.arg(program.exitCode()).arg(errors);
    // Anything on standard error is returned even with status 0, so only a silent, clean exit
    // yields empty.
    return errors; // not a single warning from Qt
}

void VirtualDesktop::fillComposeAndCopy(const QStringList& fields) const
{
    // Each field is typed, then Tab moves to the next, starting from the current focus.
    for (const QString& text : fields) {
        type(text);
        keys({u"Tab"_s});
    }
    keys({u"space"_s});                               // "Resultado ->"
    keys({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s}); // past the result box and "Borrar" to "Copiar"
}
