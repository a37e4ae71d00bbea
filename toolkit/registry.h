// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program is a single instance addressed by its name.
// The registry knows how to build each one and holds the live instance, if any.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMdiArea;

namespace toolkit {

enum class Placement {
    ChildMaximized, // a child of the frame, opening maximized
    ChildNormal,    // a child of the frame, opening at its design size
    Dialog,         // a modeless top-level window, not a child of the frame (see taskbar.h)
};

struct WindowDesign {
    QString name;
    Placement placement;
    std::function<QWidget*()> build; // builds the window afresh, its Load step included
};

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    explicit WindowRegistry(QMdiArea* area, QObject* parent = nullptr);

    void add(WindowDesign design);
    bool knows(const QString& name) const;

    // Builds the window if it is not open and shows it; if it is open, only brings it
    // to the front and activates it, its texts untouched. Returns the window.
    QWidget* show(const QString& name);

    // The open window of that name, or nullptr.
    QWidget* find(const QString& name) const;

private:
    QWidget* showChild(QWidget* window, Placement placement);

    QMdiArea* m_area;
    QHash<QString, WindowDesign> m_designs;
    QHash<QString, QPointer<QWidget>> m_open;
};

// Discards a window and its texts: the next show builds it afresh.
void unload(QWidget* window);

// After an open window was built again where it stands, at a new minimum size: a child
// at its normal size takes that size (maximized, it scrolls when it has to).
void refit(QWidget* window);

// The caret goes to the window's first control in tab order: at once if the window is
// the active one, else when it is next activated. By Tab, a field's text is selected;
// otherwise the caret stands at its end, and typing adds to the text.
void startAtFirstControl(QWidget* window, Qt::FocusReason reason = Qt::TabFocusReason);

// Brings an open window to the front and gives it the focus; a minimized window
// first comes back in the state it had before, maximized or at its normal size.
void activate(QWidget* window);

} // namespace toolkit
