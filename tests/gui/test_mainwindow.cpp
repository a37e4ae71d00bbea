// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame: its menu tree, the dispatch of every entry, the cover page, the window
// list and the two arrangements.
#include "frametest.h"
#include "references/catalogue.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "shell/startup.h"
#include "toolkit/arrange.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The menu tree as the user sees it: one line per entry, indented by depth.
QStringList describe(const QList<QAction*>& actions, int depth = 0)
{
    QStringList lines;
    for (QAction* a : actions) {
        if (a->property("windowListEntry").toBool())
            continue;
        lines << QString(depth * 2, u' ') + a->text() + u" = "_s + a->objectName();
        if (a->menu())
            lines << describe(a->menu()->actions(), depth + 1);
    }
    return lines;
}

} // namespace

class TestMainWindow : public FrameTest {
    Q_OBJECT


    // A choice from the window list, as "&Ventanas" offers it.
    void chooseFromWindowList(const QString& caption)
    {
        QMenu* menu = frame->findChild<QMenu*>(u"mnuWindow"_s);
        Q_EMIT menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->property("windowListEntry").toBool() && a->text().endsWith(u' ' + caption))
                return a->trigger();
        qWarning("no window %s in the list", qPrintable(caption));
    }
    // Types into whatever has the focus, as the keyboard does.
    static void typeAtFocus(const QString& text) { testing::typeText(QApplication::focusWidget(), text); }

private Q_SLOTS:
    void init()
    {
        FrameTest::init();
        frame->registry().show(u"frmSplash"_s); // as the program starts
        testing::settle();
    }

    void frameAndCoverPage()
    {
        QCOMPARE(frame->objectName(), u"frmMain"_s);
        QVERIFY(frame->windowTitle().startsWith(u"Citandro"_s));
        const QList<QSize> iconSizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(frame->windowIcon().availableSizes(), iconSizes); // sharp on high-DPI screens and taskbars
        QCOMPARE(QGuiApplication::desktopFileName(), u"io.github.citandro.citandro"_s); // its launcher's name
        QCOMPARE(area()->subWindowList().size(), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(area())->text(QAccessible::Name), u"Ventanas"_s);
        QMdiSubWindow* cover = area()->activeSubWindow();
        QCOMPARE(cover->windowTitle(), u"Portada"_s);
        QVERIFY(cover->isMaximized());
        QWidget* splash = frame->registry().find(u"frmSplash"_s);
        QCOMPARE(splash->findChild<QLabel*>(u"lblProduct"_s)->text(), u"Citandro"_s);
        QCOMPARE(splash->findChild<QLabel*>(u"lblCompanyProduct"_s)->text(), u"Dorvanek"_s);
        QCOMPARE(splash->findChild<QLabel*>(u"lblSubtitulo"_s)->text(),
                 u"Guía para la elaboración de referencias bibliográficas."_s);
        QCOMPARE(splash->findChild<QLabel*>(u"lblVersion"_s)->text(), u"Versión: (ver Ayuda-Acerca de)"_s);
        QVERIFY(!splash->findChild<QLabel*>(u"picLogo"_s)->pixmap().isNull());
        // The cover page fits the frame's area: nothing of it starts out cut off.
        QVERIFY(area()->viewport()->width() >= splash->minimumWidth());
        QVERIFY(area()->viewport()->height() >= splash->minimumHeight());
        // Every label's text fits its box.
        for (QLabel* label : splash->findChildren<QLabel*>())
            if (!label->wordWrap() && label->pixmap().isNull())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
    }

    // The whole tree: captions, names, order; no separators, no shortcut keys.
    void menuTreeIsExact()
    {
        const QStringList expected = {
            u"&Archivo = mnuArchivo"_s,
            u"  &Cómo citar en el texto = mnuCuerpo"_s,
            u"  &Salir = mnuSalir"_s,
            u"&Libros = mnuLibros"_s,
            u"  &Entrada típica: un autor = mnuTipica"_s,
            u"  &Varios autores = mnuVariosautores"_s,
            u"  &Autoría corporativa = mnuCorporativa"_s,
            u"  &Sin autor identificado = mnuSinautor"_s,
            u"  &Libro en antología = mnuItem"_s,
            u"  &Libro reimpreso = mnuReimpresa"_s,
            u"  &Obra de varios volúmenes = mnuVariosvolumnes"_s,
            u"  E&ditor como autor = mnuEditor"_s,
            u"  &Citar una edición específica = mnuEdicionespecifica"_s,
            u"  Libro &traducido = mnuTraducido"_s,
            u"&Artículos = mnuArticulos"_s,
            u"  De &Revista = mnuRevista"_s,
            u"    Revista con paginacion &continua = mnuPaginacioncont"_s,
            u"    Revista con paginacion &discontinua = mnuRevistapaginaciondisc"_s,
            u"    Revista &mensual = mnuMensual"_s,
            u"    Revista &semanal = mnuRevistasemanal"_s,
            u"  De &Periódico = mnuPeriodico"_s,
            u"    Artículo &firmado = mnuFirmado"_s,
            u"    Artìculo &sin firma = mnuSinfirma"_s,
            u"&Medios electrónicos = mnuMedioselect"_s,
            u"  &Programas de computación (software) = mnuProgramascomp"_s,
            u"  &Documento en línea = mnuWeb"_s,
            u"  &Artículo en revista en línea = mnuRevistaelect"_s,
            u"&Otros = mnuOtros"_s,
            u"  &Tesis = mnuTesis"_s,
            u"  &Entrevistas = mnuEntrevistas"_s,
            u"  &Películas o documentales = mnuPeliculas"_s,
            u"&Norma = mnuNorma"_s,
            u"  APA &5.ª edición (2001) = mnuApa5"_s,
            u"  APA &7.ª edición (2019) = mnuApa7"_s,
            u"&Ventanas = mnuWindow"_s,
            u"  &Cascada = mnuCascade"_s,
            u"  &Apiladas = mnuTile"_s,
            u"&Ayuda = mnuAyuda"_s,
            u"  &Acerca de... = mnuQuees"_s,
            u"  A&dvertencias = mnuAdvertencias"_s,
            u"  &Créditos = mnuCreditos"_s,
            u"  &Novedades de la 7.ª edición = mnuNovedades"_s,
        };
        QCOMPARE(describe(frame->menuBar()->actions()), expected);
        for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>()) {
            for (QAction* a : menu->actions()) {
                QVERIFY2(!a->isSeparator(), qPrintable(menu->objectName()));
                QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
            }
        }
    }

    // The window list: below its own two entries, every open child by caption,
    // numbered; choosing one activates it.
    void windowListListsChildren()
    {
        chooseEntry(u"mnuTipica"_s);
        QMenu* menu = frame->findChild<QMenu*>(u"mnuWindow"_s);
        Q_EMIT menu->aboutToShow();
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{u"&Cascada"_s, u"&Apiladas"_s, u"&1 Portada"_s, u"&2 Entrada típica"_s}));
        QVERIFY(menu->actions().at(3)->isChecked());
        menu->actions().at(2)->trigger();
        QCOMPARE(area()->activeSubWindow()->windowTitle(), u"Portada"_s);
        Q_EMIT menu->aboutToShow(); // rebuilt, not appended
        QCOMPARE(menu->actions().size(), 4);
    }

    // "&Apiladas" puts the children one above the other, full width, sharing the height.
    void tileStacksChildrenFullWidth()
    {
        chooseEntry(u"mnuTipica"_s);
        chooseEntry(u"mnuTile"_s);
        testing::settle();
        const QList<QMdiSubWindow*> subs = area()->subWindowList();
        QCOMPARE(subs.size(), 2);
        const QRect space = area()->viewport()->rect();
        int covered = 0;
        for (QMdiSubWindow* sub : subs) {
            QVERIFY(!sub->isMaximized());
            QCOMPARE(sub->x(), 0);
            QCOMPARE(sub->width(), space.width());
            covered += sub->height();
        }
        QCOMPARE(covered, space.height());
        QVERIFY(subs[0]->y() != subs[1]->y());
        chooseEntry(u"mnuCascade"_s);
        QVERIFY(subs[0]->pos() != subs[1]->pos());
    }

    // Arranging and switching windows change nothing inside a window: the focus and
    // the caret stay in the field where the user left them, on the first arrangement
    // after the window opened (maximized, like the cover page) as on any later one.
    void focusStaysWhereTheUserLeftIt_data()
    {
        QTest::addColumn<QStringList>("steps"); // menu entries, or "list:" and a caption
        QTest::addColumn<int>("tabs");          // the field the user moved to first
        const QList<std::pair<const char*, QStringList>> steps = {
            {"Cascada", {u"mnuCascade"_s}},
            {"Apiladas", {u"mnuTile"_s}},
            {"window list, away and back", {u"list:Portada"_s, u"list:Libro: varios autores"_s}},
            {"Cascada, Apiladas, Cascada", {u"mnuCascade"_s, u"mnuTile"_s, u"mnuCascade"_s}},
        };
        for (const auto& [name, list] : steps)
            for (int tabs : {0, 2})
                QTest::addRow("%s, field %d", name, tabs + 1) << list << tabs;
    }

    void focusStaysWhereTheUserLeftIt()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, tabs);
        chooseEntry(u"mnuVariosautores"_s);
        QWidget* varios = frame->registry().find(u"frmVarios"_s);
        QVERIFY(subWindowOf(u"frmVarios"_s)->isMaximized());
        QTRY_COMPARE(QApplication::focusWidget(), varios->findChild<QLineEdit*>(u"txtAutor"_s));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(field);
        typeAtFocus(u"abc"_s);
        field->setCursorPosition(1); // the caret between "a" and "bc"

        for (const QString& step : std::as_const(steps)) {
            if (step.startsWith(u"list:"_s))
                chooseFromWindowList(step.mid(5));
            else
                chooseEntry(step);
            testing::settle();
        }
        QCOMPARE(area()->activeSubWindow(), subWindowOf(u"frmVarios"_s));
        QCOMPARE(QApplication::focusWidget(), field);
        typeAtFocus(u"XYZ"_s);
        QCOMPARE(field->text(), u"aXYZbc"_s);
    }

    // After either arrangement every window's title bar and close box lie inside the
    // area, and the area shows no scroll bars; tiled windows fill it exactly, whatever
    // came before: the maximized cover page (larger than a small frame), a cascade
    // that ran past the area, a tiling of a frame since made smaller.
    void arrangementsFitTheArea_data()
    {
        QTest::addColumn<QSize>("frameSize"); // empty: as the frame opens
        QTest::addColumn<QStringList>("arrangements");
        for (const auto& [name, size] : {std::pair{"opening size", QSize()}, std::pair{"small frame", QSize(420, 330)}}) {
            QTest::addRow("%s: Cascada", name) << size << QStringList{u"mnuCascade"_s};
            QTest::addRow("%s: Apiladas", name) << size << QStringList{u"mnuTile"_s};
            QTest::addRow("%s: Cascada, Apiladas", name) << size << QStringList{u"mnuCascade"_s, u"mnuTile"_s};
            QTest::addRow("%s: Apiladas, Cascada", name) << size << QStringList{u"mnuTile"_s, u"mnuCascade"_s};
        }
        QTest::addRow("Apiladas, frame made smaller, Apiladas")
            << QSize(420, 330) << QStringList{u"mnuTile"_s, u"shrink"_s, u"mnuTile"_s};
    }

    void arrangementsFitTheArea()
    {
        QFETCH(QSize, frameSize);
        QFETCH(QStringList, arrangements);
        const bool shrinkLater = arrangements.contains(u"shrink"_s);
        if (frameSize.isValid() && !shrinkLater)
            frame->resize(frameSize);
        for (const QString& name : {u"mnuTipica"_s, u"mnuTesis"_s, u"mnuCuerpo"_s})
            chooseEntry(name);
        area()->setActiveSubWindow(area()->subWindowList().first()); // the cover page in front, maximized
        testing::settle();

        for (const QString& step : std::as_const(arrangements)) {
            if (step == u"shrink"_s) {
                frame->resize(frameSize);
                testing::settle();
                continue;
            }
            chooseEntry(step);
            testing::settle();
            const QRect space = area()->viewport()->rect();
            QVERIFY(!area()->horizontalScrollBar()->isVisible());
            QVERIFY(!area()->verticalScrollBar()->isVisible());
            QCOMPARE(space.size(), area()->maximumViewportSize());
            const QList<QMdiSubWindow*> subs = area()->subWindowList();
            QCOMPARE(subs.size(), 4);
            int covered = 0;
            for (QMdiSubWindow* sub : subs) {
                QVERIFY2(space.contains(sub->geometry()), qPrintable(sub->windowTitle()));
                covered += sub->height();
                if (step == u"mnuTile"_s)
                    QCOMPARE(sub->width(), space.width());
            }
            if (step == u"mnuTile"_s)
                QCOMPARE(covered, space.height());
        }
    }

    // Choosing a child's entry again brings it to the front, active, its texts and
    // caret untouched: a child the user minimized comes back in the state it had before,
    // maximized or at its normal size; one that was not minimized keeps its state.
    void showRestoresMinimizedChild_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("maximized, minimized") << true << true;
        QTest::newRow("normal, minimized") << false << true;
        QTest::newRow("maximized") << true << false;
        QTest::newRow("normal") << false << false;
    }

    void showRestoresMinimizedChild()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, minimized);
        area()->subWindowList().first()->showNormal(); // the cover page no longer maximized
        chooseEntry(u"mnuTesis"_s);
        QMdiSubWindow* sub = subWindowOf(u"frmTesis"_s);
        if (maximized)
            sub->showMaximized();
        else
            sub->showNormal();
        typeAtFocus(u"Mena"_s);
        if (minimized)
            sub->showMinimized();
        area()->setActiveSubWindow(area()->subWindowList().first());
        testing::settle();

        chooseEntry(u"mnuTesis"_s);
        testing::settle();
        QVERIFY(!sub->isMinimized());
        QCOMPARE(sub->isMaximized(), maximized);
        QCOMPARE(area()->activeSubWindow(), sub);
        typeAtFocus(u" R."_s);
        QCOMPARE(frame->registry().find(u"frmTesis"_s)->findChild<QLineEdit*>(u"txtAutor"_s)->text(), u"Mena R."_s);
    }

    // Tab runs round each child window and never lands on the window itself, where a
    // typed letter would go nowhere: from "Salir" to the first field, and Shift+Tab
    // from the first field back to "Salir". A window with nothing to type into keeps
    // the focus where it is.
    void tabGoesRoundTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("ring"); // the controls in tab order
        const QStringList buttons{u"cmdResultado"_s, u"txtResultado"_s, u"cmdBorrar"_s, u"cmdCopiar"_s, u"cmdSalir"_s};
        for (const references::Kind& kind : references::catalogue()) {
            QStringList ring;
            for (const references::Field& f : kind.fields)
                ring << f.name;
            QTest::newRow(qPrintable(kind.window)) << kind.window << ring + buttons;
        }
        QTest::newRow("frmCuerpo") << u"frmCuerpo"_s << QStringList();
        QTest::newRow("frmSplash") << u"frmSplash"_s << QStringList();
    }

    void tabGoesRoundTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, ring);
        QWidget* w = frame->registry().show(window);
        QVERIFY(w);
        QMdiSubWindow* sub = subWindowOf(window);
        QTRY_COMPARE(area()->activeSubWindow(), sub);
        if (ring.isEmpty()) {
            const QWidget* before = QApplication::focusWidget();
            QVERIFY(before && (before == sub || sub->isAncestorOf(before)));
            for (const Qt::KeyboardModifier m : {Qt::NoModifier, Qt::ShiftModifier}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
                QCOMPARE(QApplication::focusWidget(), before);
            }
            return;
        }
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), ring.first());
        for (qsizetype i = 1; i <= ring.size(); ++i) { // forwards, and round to the first field
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), ring[i % ring.size()]);
            QVERIFY(w->isAncestorOf(QApplication::focusWidget()));
        }
        for (qsizetype i = ring.size() - 1; i >= 0; --i) { // backwards, from the first field to "Salir"
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), ring[i]);
        }
    }

    // Once a minimized window is back, the caret follows the user again: moved to
    // another field, it stays there when the window itself takes the focus (a click on
    // its title bar), instead of going back to where it was when the window was minimized.
    void caretAfterRestoreStaysWithTheUser()
    {
        area()->subWindowList().first()->showNormal();
        chooseEntry(u"mnuTesis"_s);
        QMdiSubWindow* sub = subWindowOf(u"frmTesis"_s);
        sub->showNormal();
        QWidget* tesis = frame->registry().find(u"frmTesis"_s);
        QTRY_COMPARE(QApplication::focusWidget(), tesis->findChild<QLineEdit*>(u"txtAutor"_s));
        sub->showMinimized();
        area()->setActiveSubWindow(area()->subWindowList().first());
        testing::settle();
        chooseEntry(u"mnuTesis"_s);
        testing::settle();
        QTRY_COMPARE(QApplication::focusWidget(), tesis->findChild<QLineEdit*>(u"txtAutor"_s));

        for (int i = 0; i < 2; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* third = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(third && third->objectName() != u"txtAutor"_s);
        const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 3, titleBar / 2));
        testing::settle();
        QCOMPARE(QApplication::focusWidget(), third);
        typeAtFocus(u"1999"_s);
        QCOMPARE(third->text(), u"1999"_s);
    }

    // With no child open the two arrangements change nothing and do not fail.
    void arrangeWithNoChildren()
    {
        area()->closeAllSubWindows();
        QTRY_VERIFY(area()->subWindowList().isEmpty());
        chooseEntry(u"mnuCascade"_s);
        chooseEntry(u"mnuTile"_s);
        QVERIFY(area()->subWindowList().isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
