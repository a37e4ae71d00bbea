// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/childwindow.h"

#include <QApplication>
#include <QWindowStateChangeEvent>

#include <utility>

namespace toolkit {

// Qt's subwindow takes the focus by Tab like a control, so Tab from the last button
// stopped on the window itself, where a typed letter goes nowhere. A click still
// gives it the focus, and activating it still hands the focus on to its controls.
ChildWindow::ChildWindow(QWidget* parent)
    : QMdiSubWindow(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

// Qt hides the window for a moment while it changes its state, and hiding hands the
// focus on to the next field (or out of the window, when it is minimized); nothing
// gives it back when the window comes back at its normal size. Put it back where the
// user left it.
void ChildWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange) {
        QMdiSubWindow::changeEvent(event);
        return;
    }
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (!focus || focus == this || !isAncestorOf(focus)) // the window itself holds no caret
        focus = wasMinimized ? m_focusWhenMinimized : nullptr;

    QMdiSubWindow::changeEvent(event);

    if (isMinimized()) {
        if (!wasMinimized)
            m_focusWhenMinimized = focus;
        return;
    }
    if (!focus || !focus->isVisible() || focus->hasFocus())
        return;
    const QWidget* now = QApplication::focusWidget();
    if (!now || now == this || isAncestorOf(now))
        focus->setFocus(Qt::OtherFocusReason);
}

// Activated after it was minimized, the window itself takes the focus: hand it on to
// where it was when the window was minimized.
void ChildWindow::focusInEvent(QFocusEvent* event)
{
    QMdiSubWindow::focusInEvent(event);
    if (isMinimized() || !m_focusWhenMinimized || !m_focusWhenMinimized->isVisible())
        return;
    const QPointer<QWidget> focus = std::exchange(m_focusWhenMinimized, nullptr);
    focus->setFocus(Qt::OtherFocusReason);
}

} // namespace toolkit
