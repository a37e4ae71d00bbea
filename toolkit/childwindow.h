// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A child window of the frame. Maximizing, restoring, minimizing and arranging change
// nothing inside it: the focus and the caret stay where the user left them. Tab runs
// round its controls and never stops on the window itself.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

namespace toolkit {

class ChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);

    // Back from minimized in the state it had before, maximized or at its normal size.
    void showUnminimized();

    // Where the caret goes when the window is next activated, its controls having been
    // built again.
    void returnFocusTo(QWidget* control) { m_userFocus = control; }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QPointer<QWidget> m_userFocus; // the control inside that the user left the caret in
    bool m_maximizedBeforeMinimized = false;
};

} // namespace toolkit
