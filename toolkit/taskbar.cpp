// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/taskbar.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QByteArray>
#include <QList>
#include <xcb/xcb.h>

#include <cstdlib>
#elif defined(Q_OS_WIN)
#include <QWindow>
#endif

namespace toolkit {

namespace {

#if QT_CONFIG(xcb)

xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Adds _NET_WM_STATE_SKIP_TASKBAR to the window's _NET_WM_STATE. Written while the
// window is unmapped: the window manager reads the property when it maps the window,
// and Qt merges its own states into what it finds there instead of replacing it.
void skipTaskbar(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return; // another window system (Wayland, offscreen) in a build that has X11
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;

    QList<xcb_atom_t> states;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
    }
    std::free(reply);
    if (states.contains(skip))
        return;
    states.append(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
    xcb_flush(connection);
}

#elif defined(Q_OS_WIN)

// A window that is never shown, the owner of the dialogs: Windows gives an owned
// window no taskbar button and leaves its border and title bar as they are. It lives
// as long as the program, and being hidden it keeps no program alive.
QWindow* hiddenOwner()
{
    static QWindow* const owner = [] {
        auto* window = new QWindow;
        window->create();
        return window;
    }();
    return owner;
}

// Qt makes a window's transient parent its Win32 owner as it shows the window, and
// keeps the owner until the window is shown again. The transient parent itself goes
// once the window is on the screen: Qt counts no window that has one for
// quitOnLastWindowClosed, and a dialog still open when the frame closes must keep
// the program running, as any window of its own does.
void skipTaskbar(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    handle->setTransientParent(hiddenOwner());
    QMetaObject::invokeMethod(handle, [handle] { handle->setTransientParent(nullptr); }, Qt::QueuedConnection);
}

#else

void skipTaskbar(QWidget*) {}

#endif

// Qt sends a window its (not spontaneous) show event before it maps it; the window
// manager drops _NET_WM_STATE when a window is hidden, so it is asked for each time.
class TaskbarExclusion : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            skipTaskbar(static_cast<QWidget*>(watched));
        return false;
    }
};

// Wayland has no way to keep a window out of a taskbar. The nearest is to show the
// dialog as a transient of the frame (xdg_toplevel.set_parent, which Qt's Wayland
// plugin sends when it maps the window): an auxiliary window of the frame, stacked
// above it. Qt counts a transient window as secondary and ends the program when the
// last primary window closes, so the dialog lets go of the frame as the frame is
// closed: an open dialog outlives the frame, and the program ends with it.
class TransientForFrame : public QObject {
public:
    TransientForFrame(QWidget* dialog, QWidget* frame)
        : QObject(dialog), m_dialog(dialog), m_frame(frame)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched == m_dialog) {
            if (m_frame && m_frame->isVisible() && m_frame->windowHandle() && m_dialog->windowHandle()) {
                m_dialog->windowHandle()->setTransientParent(m_frame->windowHandle());
                m_frame->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && watched == m_frame) {
            m_frame->removeEventFilter(this);
            if (m_dialog->windowHandle())
                m_dialog->windowHandle()->setTransientParent(nullptr);
        }
        return false;
    }

private:
    QWidget* m_dialog;
    QPointer<QWidget> m_frame;
};

} // namespace

void keepOutOfTaskbar(QWidget* window, QWidget* frame)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->installEventFilter(new TransientForFrame(window, frame));
    else
        window->installEventFilter(new TaskbarExclusion(window));
}

} // namespace toolkit
