// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/childwindow.h"

#include <QApplication>
#include <QWindowStateChangeEvent>

namespace toolkit {

// Qt's subwindow takes the focus by Tab like a control, so Tab from the last button
// stopped on the window itself, where a typed letter goes nowhere. A click still
// gives it the focus, and activating it still hands the focus on to its controls.
ChildWindow::ChildWindow(QWidget* parent)
    : QMdiSubWindow(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // Follows the caret inside the window while it is shown; the moves Qt makes while
    // it changes the window's state are undone in changeEvent().
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now) && !isMinimized())
            m_userFocus = now;
    });
}

void ChildWindow::showUnminimized()
{
    // Qt keeps one of minimized and maximized, so minimizing forgets the other, and a
    // minimized subwindow asked to maximize comes back only to its normal state.
    showNormal();
    if (m_maximizedBeforeMinimized)
        showMaximized();
}

// Qt hides the window for a moment while it changes its state, and hiding hands the
// focus on to the next field (or out of the window, when it is minimized); nothing
// gives it back when the window comes back. Put it back where the user left it.
void ChildWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange) {
        QMdiSubWindow::changeEvent(event);
        return;
    }
    const Qt::WindowStates oldState = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const QPointer<QWidget> focus = m_userFocus;

    QMdiSubWindow::changeEvent(event);

    if (isMinimized()) {
        if (!(oldState & Qt::WindowMinimized))
            m_maximizedBeforeMinimized = oldState & Qt::WindowMaximized;
        return;
    }
    if (!focus || !focus->isVisible() || focus->hasFocus())
        return;
    const QWidget* now = QApplication::focusWidget();
    if (!now || now == this || isAncestorOf(now))
        focus->setFocus(Qt::OtherFocusReason);
}

// When the window itself takes the focus (activated, or a click on its title bar), the
// caret goes back to where the user left it.
void ChildWindow::focusInEvent(QFocusEvent* event)
{
    QMdiSubWindow::focusInEvent(event);
    if (!isMinimized() && m_userFocus && m_userFocus->isVisible())
        m_userFocus->setFocus(Qt::OtherFocusReason);
}

} // namespace toolkit
