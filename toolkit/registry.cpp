// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/registry.h"

#include "toolkit/childwindow.h"
#include "toolkit/iconcache.h"
#include "toolkit/taskbar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

// Holds a child window and scrolls it when the frame is smaller. It asks for room
// for the whole window: a window laid out from its design has no layout, so neither
// it nor a plain QScrollArea (which also caps its hint) would ask for its design size.
class WindowScroller : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QMargins frame = contentsMargins();
        return widget()->minimumSize() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
};

QMdiSubWindow* subWindowOf(QWidget* window)
{
    for (QWidget* w = window; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

} // namespace

WindowRegistry::WindowRegistry(QMdiArea* area, QObject* parent)
    : QObject(parent), m_area(area)
{
}

void WindowRegistry::add(WindowDesign design)
{
    const QString name = design.name;
    m_designs.insert(name, std::move(design));
}

bool WindowRegistry::knows(const QString& name) const
{
    return m_designs.contains(name);
}

QWidget* WindowRegistry::find(const QString& name) const
{
    QWidget* window = m_open.value(name).data();
    if (!window)
        return nullptr;
    // A window closed a moment ago waits for its deletion; it is gone already.
    if (QMdiSubWindow* sub = subWindowOf(window))
        return m_area->subWindowList().contains(sub) ? window : nullptr;
    return window->isVisible() ? window : nullptr;
}

QWidget* WindowRegistry::show(const QString& name)
{
    if (QWidget* open = find(name)) {
        activate(open);
        return open;
    }
    const auto design = m_designs.constFind(name);
    if (design == m_designs.cend())
        return nullptr;

    QWidget* window = design->build();
    window->setObjectName(name);
    // A window built afresh loads its icon afresh; it keeps the one of its first opening
    // (see iconcache.h).
    if (!window->windowIcon().isNull())
        window->setWindowIcon(iconMadeOnce(u"window "_s + name, [window] { return window->windowIcon(); }));
    m_open.insert(name, window);

    if (design->placement == Placement::Dialog) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        keepOutOfTaskbar(window, m_area->window());
        window->show();
        activate(window);
    } else {
        showChild(window, design->placement);
    }
    return window;
}

QWidget* WindowRegistry::showChild(QWidget* window, Placement placement)
{
    // The window keeps its design size; when the frame is smaller, scroll bars
    // keep every control reachable instead of cutting it off.
    window->setMinimumSize(window->size());
    auto* scroller = new WindowScroller;
    scroller->setObjectName(window->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus); // Tab goes round the window's controls, never to this holder
    scroller->setWidgetResizable(true);
    scroller->setWidget(window);

    auto* sub = new ChildWindow;
    sub->setWidget(scroller);
    m_area->addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    sub->setWindowIcon(window->windowIcon());
    connect(window, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->resize(sub->sizeHint());

    if (placement == Placement::ChildMaximized)
        sub->showMaximized();
    else
        sub->show();
    activate(window);
    // A window opened afresh starts in its first field, the first control of its tab
    // order; from then on the focus stays wherever the user leaves it.
    startAtFirstControl(window);
    return sub;
}

void refit(QWidget* window)
{
    QMdiSubWindow* sub = subWindowOf(window);
    if (sub && !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        sub->resize(sub->sizeHint());
}

void startAtFirstControl(QWidget* window, Qt::FocusReason reason)
{
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window && !first; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
            first = w;
    if (!first)
        return;
    QMdiSubWindow* sub = subWindowOf(window);
    if (auto* child = qobject_cast<ChildWindow*>(sub); child && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
        child->returnFocusTo(first); // setting the focus now would activate it
    else
        first->setFocus(reason);
}

void unload(QWidget* window)
{
    if (QMdiSubWindow* sub = subWindowOf(window))
        sub->close();
    else
        window->close();
}

void activate(QWidget* window)
{
    // A window manager may offer to minimize any window, dialogs included. Only the
    // minimized state is cleared: a child comes back maximized if it was.
    QMdiSubWindow* sub = subWindowOf(window);
    QWidget* outer = sub ? sub : window; // what carries the title bar
    if (auto* child = qobject_cast<ChildWindow*>(sub); child && child->isMinimized())
        child->showUnminimized();
    else if (outer->isMinimized())
        outer->setWindowState(outer->windowState() & ~Qt::WindowMinimized);
    if (sub) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        window->raise();
        window->activateWindow();
    }
}

} // namespace toolkit
