// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real (virtual) display, driven only by the keyboard as a
// user drives it, with the clipboard read from another process.
#include "desktop.h"
#include "expected.h"
#include "menuroute.h"
#include "programtest.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEndToEnd : public ProgramTest {
    Q_OBJECT

    void keys(const QStringList& names) { desktop.keys(names); }
    void menu(const QList<menuroute::Key>& route) { desktop.menu(route); }
    void type(const QString& text) { desktop.type(text); }
    QString clipboard() { return desktop.clipboard(); }
    QString frameTitle(const QString& id) { return desktop.windowName(id); }
    QString window(const QString& title) { return desktop.window(title); }
    void focus(const QString& id) { desktop.focus(id); }

    void endBySalir()
    {
        const QString failure = desktop.endBySalir(program);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    void fillComposeAndCopy(const QStringList& fields) { desktop.fillComposeAndCopy(fields); }
    // Archivo, Artículos and Ayuda share the access key A, and Alt+A cycles through
    // them: Ayuda is reached from its neighbour Ventanas instead (alt+v Right).
    static QList<menuroute::Key> ayuda(const QString& entry)
    {
        return menuroute::route(entry, menuroute::SharedMenuKey::FromNeighbour);
    }

private Q_SLOTS:
    // The cover page, one reference typed and copied, the window closed again.
    void typicalBookByKeyboard()
    {
        menu(menuroute::routeToWindow(u"frmTipica"_s)); // Libros, &Entrada típica: un autor
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::frameTitle(u"Entrada típica"_s), 10000);

        fillComposeAndCopy({u"Peña, B."_s, u"2001"_s, u"La lectura en voz alta"_s, u"Quito"_s,
                            u"Editorial <Andina> & Cía"_s});
        const QString expected = u"Peña, B. (2001). La lectura en voz alta. Quito: Editorial <Andina> & Cía."_s;
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), expected, 10000);

        keys({u"Tab"_s, u"space"_s}); // "Salir" closes the window; the cover page is back in front
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::cover, 10000);
    }

    // Kinds of other menus and submenus, reached by their access keys. The maximized
    // cover page makes each window open maximized, so the frame's title names it.
    void kindsByAccessKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("expected");

        // Archivo, Artículos and Ayuda share the access key A. Alt alone hands the menu
        // bar to the keyboard on its first menu, Archivo; "a" then opens the next menu
        // with that key, Artículos: alt a r m.
        QTest::newRow("Artículos > De Revista > Revista mensual")
            << u"frmRevmen"_s << u"Artículo en revista mensual"_s
            << QStringList{u"Paz, L."_s, u"Cómo duermen las aves"_s, u"Cuadernos del Bosque Alto"_s,
                           u"1999, mayo"_s, u"30-34"_s}
            << u"Paz, L. (1999, mayo). Cómo duermen las aves. Cuadernos del Bosque Alto, pp. 30-34."_s;
        // Two Libros entries share L: each press marks the next of them, Enter chooses:
        // alt+l l Return.
        QTest::newRow("Libros > Libro en antología, two sections")
            << u"frmItem"_s << u"Item en antología"_s
            << QStringList{u"Ruiz, A."_s, u"El agua en la ciudad"_s, u"B. Mena"_s, u"1999"_s,
                           u"Ensayos sobre el paisaje"_s, u"45-67"_s, u"Bogotá"_s, u"Editorial Sur"_s}
            << u"Ruiz, A. (1999). El agua en la ciudad. En B. Mena (ed.), Ensayos sobre el paisaje (pp. 45-67). "
               u"Bogotá: Editorial Sur. "_s;
        QTest::newRow("Libros > Libro reimpreso, the second L: alt+l l l Return")
            << u"frmReimpreso"_s << u"Libro reimpreso"_s
            << QStringList{u"Soto, C."_s, u"La lluvia"_s, u"1952"_s, u"D. Vega"_s, u"1988"_s, u"Relatos del sur"_s,
                           u"10-25"_s, u"Santiago"_s, u"Editorial Cumbre"_s}
            << u"Soto, C. (1988). La lluvia. En D. Vega (Ed.), Relatos del sur (pp. 10-25). Santiago: "
               u"Editorial Cumbre. (Original publicado en 1952.)"_s;
        QTest::newRow("Otros > Entrevistas")
            << u"frmEntrevistas"_s << u"Entrevistas"_s
            << QStringList{u"Paredes, J."_s, u"Conversación sobre la escuela rural"_s,
                           u"Boletín de Maestros Rurales"_s, u"12"_s, u"45-51"_s, u"1998"_s}
            << u"Paredes, J. (1998). Conversación sobre la escuela rural. Boletín de Maestros Rurales, 12, 45-51."_s;
    }

    void kindsByAccessKeys()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);

        menu(menuroute::routeToWindow(window));
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::frameTitle(caption), 10000);
        fillComposeAndCopy(fields);
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), expected, 10000);

        keys({u"Tab"_s, u"space"_s}); // "Salir"
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::cover, 10000);
    }

    // "&Salir" ends the program at once, status 0. Windows open with texts typed in
    // them go without a question.
    void salirEndsTheProgram()
    {
        menu(menuroute::routeToWindow(u"frmTipica"_s));
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::frameTitle(u"Entrada típica"_s), 10000);
        type(u"sin guardar"_s);
        menu(menuroute::routeToWindow(u"frmTesis"_s));
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::frameTitle(u"Tesis"_s), 10000);
        type(u"tampoco"_s);
        endBySalir();
    }

    // The guide from Archivo, by its access keys, maximized like the cover page; the
    // child window's own close key closes it.
    void guideByKeyboard()
    {
        menu(menuroute::routeToWindow(u"frmCuerpo"_s)); // Archivo, &Cómo citar en el texto
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::frameTitle(expected::guide), 10000);
        keys({u"ctrl+w"_s});
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), expected::cover, 10000);
    }

    // The help dialogs from Ayuda, by their access keys: each opens as a window of its
    // own, and Enter or Esc closes it, wherever the focus is.
    void dialogByKeyboard_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        for (const expected::Dialog& d :
             {expected::about, expected::advertencias, expected::creditos, expected::novedades})
            for (const QString& key : {u"Return"_s, u"Escape"_s})
                QTest::addRow("%s %s", qPrintable(d.window), qPrintable(key)) << d.entry << d.title << key;
    }

    void dialogByKeyboard()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QString, key);
        menu(ayuda(entry));
        QTRY_VERIFY2_WITH_TIMEOUT(!window(title).isEmpty(), qPrintable(title), 10000);
        keys({key});
        QTRY_VERIFY2_WITH_TIMEOUT(window(title).isEmpty(), qPrintable(key), 10000);
    }

    // "&Salir" ends the program with a dialog still open; the frame stays usable beside it.
    void salirWithADialogOpen()
    {
        menu(ayuda(expected::creditos.entry));
        QTRY_VERIFY_WITH_TIMEOUT(!window(expected::creditos.title).isEmpty(), 10000);
        focus(frame);
        endBySalir();
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
