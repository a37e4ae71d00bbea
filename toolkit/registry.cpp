#include "toolkit/registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>

namespace toolkit {

namespace {

QMdiSubWindow* subWindowOf(QWidget* window)
{
    for (QWidget* w = window; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// Holds a child window at its design size. Qt's scroll area would ask for at most
// 36 x 24 lines of text, and a window without a layout has no size hint at all: the
// child would open as a small scrolled corner. This one asks for the whole window.
class DesignSizeScroller : public QScrollArea {
public:
    explicit DesignSizeScroller(QSize design) : m_design(design) {}
    QSize sizeHint() const override { return m_design + QSize(2 * frameWidth(), 2 * frameWidth()); }

private:
    QSize m_design;
};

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
    m_open.insert(name, window);

    if (design->placement == Placement::Dialog) {
        window->setAttribute(Qt::WA_DeleteOnClose);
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
    auto* scroller = new DesignSizeScroller(window->size());
    scroller->setObjectName(window->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(window);
    scroller->setFocusProxy(window);

    QMdiSubWindow* sub = m_area->addSubWindow(scroller);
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
    return sub;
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
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        window->raise();
        window->activateWindow();
    }
}

} // namespace toolkit
