// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

#include "guide/guide.h"
#include "references/catalogue.h"
#include "references/entrywindow.h"
#include "shell/windowtable.h"
#include "toolkit/application.h"
#include "toolkit/arrange.h"
#include "toolkit/colours.h"
#include "toolkit/design.h"
#include "toolkit/failure.h"
#include "toolkit/units.h"

#include <QActionGroup>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shell {

namespace {
// The design's client area is 7125 x 7980 twips, smaller than the cover page and the
// tallest entry window (as tall as the cover page): the frame opens large enough for
// every window and for the whole menu bar, so nothing starts out cut off.
constexpr QSize clientSize = toolkit::design::coverSize; // twips
constexpr int menuBarSlack = 80;   // pixels for the maximized child's buttons in the menu bar
constexpr int menuBarGrowth = 4;   // the menu bar grows a little when those buttons join it
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
    , m_registry(new toolkit::WindowRegistry(m_area, this))
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(toolkit::title());
    setWindowIcon(toolkit::applicationIcon());
    setAttribute(Qt::WA_DeleteOnClose); // closing the frame unloads its children with it

    m_area->setObjectName(u"mdiClient"_s);
    // Screen readers announce the area as each window opens in it: by the menu's word
    // for the windows it holds, not as a pane without a name.
    m_area->setAccessibleName(u"Ventanas"_s);
    m_area->setBackground(toolkit::colour(toolkit::SystemColour::ApplicationWorkspace));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);

    registerWindows(*m_registry, [this] { return m_norm; });
    buildMenus();

    const QSize client = toolkit::pixels(clientSize);
    const QSize wanted(std::max(client.width(), menuBar()->sizeHint().width() + menuBarSlack),
                       client.height() + menuBar()->sizeHint().height() + menuBarGrowth);
    resize(wanted.boundedTo(roomOnScreen()));
}

// The screen's free area (without panels), less what a window manager may add around
// the frame: a large scale factor or a small screen leaves less room than the design
// asks for, and the children then scroll inside the frame at their design sizes.
QSize MainWindow::roomOnScreen() const
{
    const QScreen* where = screen();
    if (!where)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return where->availableGeometry().size() - QSize(2 * border, titleBar + 2 * border);
}

void MainWindow::buildMenus()
{
    QHash<QString, QMenu*> menus;
    QActionGroup* normGroup = nullptr;
    for (const MenuEntry& entry : menuTable()) {
        QMenu* parentMenu = menus.value(entry.parent);
        if (entry.action == MenuAction::Submenu || entry.action == MenuAction::WindowList) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(entry.caption) : menuBar()->addMenu(entry.caption);
            menu->setObjectName(entry.name);
            menu->menuAction()->setObjectName(entry.name);
            menus.insert(entry.name, menu);
            if (entry.action == MenuAction::WindowList)
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { rebuildWindowList(menu); });
            continue;
        }
        QAction* action = parentMenu->addAction(entry.caption);
        action->setObjectName(entry.name);
        if (entry.action == MenuAction::ChooseNorm) {
            if (!normGroup)
                normGroup = new QActionGroup(this); // radio entries: one of them is checked
            action->setCheckable(true);
            action->setChecked(entry.norm == m_norm);
            action->setData(QVariant::fromValue(entry.norm));
            normGroup->addAction(action);
            m_normEntries.append(action);
        }
        connect(action, &QAction::triggered, this, [this, &entry] { dispatch(entry); });
    }
}

void MainWindow::setNorm(references::Norm norm)
{
    for (QAction* entry : std::as_const(m_normEntries))
        entry->setChecked(entry->data().value<references::Norm>() == norm);
    if (norm == m_norm)
        return;
    m_norm = norm;
    for (const references::Kind& kind : references::catalogue(norm))
        if (auto* window = qobject_cast<references::EntryWindow*>(m_registry->find(kind.window))) {
            window->rebuild(kind);
            toolkit::refit(window);
            // The control the caret was in is gone; what was typed is not selected, so
            // that a key pressed next cannot replace it.
            toolkit::startAtFirstControl(window, Qt::OtherFocusReason);
        }
    if (auto* guide = qobject_cast<guide::Guide*>(m_registry->find(u"frmCuerpo"_s))) {
        guide->setNorm(norm);
        toolkit::refit(guide);
    }
}

void MainWindow::dispatch(const MenuEntry& entry)
{
    toolkit::guarded(this, [&] {
        switch (entry.action) {
        case MenuAction::Show:
            m_registry->show(entry.target);
            break;
        case MenuAction::Cascade:
            toolkit::arrange(m_area, toolkit::Arrangement::Cascade);
            break;
        case MenuAction::Tile:
            toolkit::arrange(m_area, toolkit::Arrangement::TileHorizontally);
            break;
        case MenuAction::End:
            toolkit::end();
            break;
        case MenuAction::ChooseNorm:
            setNorm(entry.norm);
            break;
        case MenuAction::Submenu:
        case MenuAction::WindowList:
            break;
        }
    });
}

// Below its own entries the window menu lists the open children by caption,
// numbered as the platform does, the active one checked.
void MainWindow::rebuildWindowList(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        if (action->property("windowListEntry").toBool())
            delete action;

    const QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        const QString number = i < 9 ? u"&"_s + QString::number(i + 1) : QString::number(i + 1);
        QString caption = sub->windowTitle();
        caption.replace(u'&', u"&&"_s);
        QAction* action = menu->addAction(number + u' ' + caption);
        action->setProperty("windowListEntry", true);
        action->setCheckable(true);
        action->setChecked(sub == m_area->activeSubWindow());
        connect(action, &QAction::triggered, m_area, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                m_area->setActiveSubWindow(sub);
        });
    }
}

} // namespace shell
