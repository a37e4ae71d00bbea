// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as a whole: every kind's example and empty reference, and the
// integrity of every row (names, template, labels, layout, menu entry).
#include "references/catalogue.h"
#include "references/compose.h"
#include "references/layout.h"
#include "references/spoken.h"
#include "shell/menutable.h"
#include "examples.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace references;

namespace {

// Checks the reference catalogue from the outside. Each kind is looked up by its window name with
// findKind, and its composition goes through compose with typed, empty or self-naming values; the
// result is compared with what the reference should read. Other tests walk catalogue() to check
// names, templates, sections and the Show entries of shell::menuTable(). They also compare the
// rectangles that layoutOf returns, in twips, with the design. Most tests dereference findKind
// directly, so every window a row names must exist.
QString composeKind(const QString& window, const QHash<QString, QString>& values)
{
    const Kind* kind = findKind(window);
    // A window with no kind gives a marker string instead of a null dereference, so a misspelt row
    // fails its comparison with a readable value.
    return kind ? compose(kind->composition, values) : u"<no such kind>"_s;
}

} // namespace

// Each private slot is one test. QTest runs a slot named X_data first, then calls X once per row
// it added, and X fetches the columns by name.
class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each kind's example: made-up input and the reference it gives.
    void examples_data()
    {
        // The columns window, input and expected are not declared in this slot, so
        // examples::addRows must declare them before the rows below stream three strings each.
        // Input is name=value pairs separated by bars.
        examples::addRows(examples::kinds());

        // Values go in exactly as typed.
        QTest::newRow("frmVarios, title with its own full stop")
            << u"frmVarios"_s << u"txtAutor=A|txtAño=1|txtTitulo=T.|txtCiudad=C|txtEditorial=E"_s
            << u"A (1). T.. C: E."_s;
        // Only the edition is typed, so every other field is empty and only its literals remain
        // around (2a. edición).
        QTest::newRow("frmEdicion, ordinal 2a.")
            << u"frmEdicion"_s << u"txtEdicion=2a."_s << u" ().  (2a. edición). : ."_s;
        // Leaving out txtNumero still leaves the empty brackets after the volume: 8 ().
        QTest::newRow("frmRevpagdis, no issue number")
            << u"frmRevpagdis"_s << u"txtVolumen=8|txtPaginas=10-21"_s << u" (). . , 8 (), 10-21."_s;
        // A single page still gets the pp. prefix, because that prefix is literal text of the
        // template.
        QTest::newRow("frmRevmen, one page")
            << u"frmRevmen"_s << u"txtPaginas=7"_s << u" (). . , pp. 7."_s;
        // frmPernofir has no author, so the article title opens the reference, again with its stop
        // doubled.
        QTest::newRow("frmPernofir, title with its own full stop")
            << u"frmPernofir"_s << u"txtTituloArt=Rutas."_s << u"Rutas.. (). , pp. ."_s;
        QTest::newRow("frmTesis, doctorado")
            << u"frmTesis"_s << u"txtGrado=doctorado|txtUniversidad=U"_s << u" ().  (Tesis de doctorado, U)."_s;
        // An empty degree leaves the literal words around it: Tesis de , U.
        QTest::newRow("frmTesis, no degree")
            << u"frmTesis"_s << u"txtUniversidad=U"_s << u" ().  (Tesis de , U)."_s;
        // An empty director still leaves y and (Director) after the producer.
        QTest::newRow("frmPeliculas, no director")
            << u"frmPeliculas"_s << u"txtProductor=P"_s << u"P (Productor), y  (Director). (). . : ."_s;
        // This kind takes its consultation date in txtCiudad and the address in txtEditorial. The
        // template places them after Consultado en and en, and an address typed without a scheme
        // is written unchanged.
        QTest::newRow("frmDoconline, address without its scheme")
            << u"frmDoconline"_s << u"txtCiudad=4/3/2002|txtEditorial=cea.org"_s
            << u" (). . Consultado en 4/3/2002 en cea.org."_s;
    }

    void examples()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // valuesOf turns the bar-separated input into the field hash. The composed text must match
        // exactly, spaces included.
        QCOMPARE(composeKind(window, examples::valuesOf(input)), expected);
    }

    // With every field empty a kind writes its literals alone.
    void everyFieldEmpty_data()
    {
        // One row per kind. Each expected text holds only the kind's literal segments, so a double
        // space marks an empty field between two literal spaces.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");

        QTest::newRow("frmTipica") << u"frmTipica"_s << u" (). . : ."_s;
        QTest::newRow("frmVarios") << u"frmVarios"_s << u" (). . : ."_s;
        QTest::newRow("frmCorporativa") << u"frmCorporativa"_s << u" (). . : ."_s;
        QTest::newRow("frmAnonimo") << u"frmAnonimo"_s << u" (). : ."_s;                    // 8, a blank first
        QTest::newRow("frmItem") << u"frmItem"_s << u" (). . En  (ed.),  (pp. ). : . "_s;    // 31, a blank last
        QTest::newRow("frmReimpreso") << u"frmReimpreso"_s
                                      << u" (). . En  (Ed.),  (pp. ). : . (Original publicado en .)"_s; // 56
        // Editor kinds carry (Ed.) right after the author field, so it appears even when the
        // author is empty.
        QTest::newRow("frmVolumenes") << u"frmVolumenes"_s << u" (Ed.). ().  (Vols. ). : ."_s;
        QTest::newRow("frmEditor") << u"frmEditor"_s << u" (Ed.). (). . : ."_s;
        QTest::newRow("frmEdicion") << u"frmEdicion"_s << u" ().  ( edición). : ."_s;
        QTest::newRow("frmTraducido") << u"frmTraducido"_s
                                      << u" ().  (Traducido por ). : . (Original publicado en .)"_s;
        QTest::newRow("frmRevpagcon") << u"frmRevpagcon"_s << u" (). . , , ."_s;
        QTest::newRow("frmRevpagdis") << u"frmRevpagdis"_s << u" (). . ,  (), ."_s;
        QTest::newRow("frmRevmen") << u"frmRevmen"_s << u" (). . , pp. ."_s;        // 14
        QTest::newRow("frmRevsem") << u"frmRevsem"_s << u" (). . , pp. ."_s;
        QTest::newRow("frmPerfir") << u"frmPerfir"_s << u" (). . , pp. ."_s;
        // Without an author field, the empty reference opens with the stop after the article title
        // instead of a space.
        QTest::newRow("frmPernofir") << u"frmPernofir"_s << u". (). , pp. ."_s;     // 13
        QTest::newRow("frmComputacion") << u"frmComputacion"_s
                                        << u" ().  (Versión ) [Programa de computación]. : ."_s;
        QTest::newRow("frmDoconline") << u"frmDoconline"_s << u" (). . Consultado en  en ."_s; // "en  en"
        QTest::newRow("frmRevonline") << u"frmRevonline"_s << u" (). . . Consultado en  en ."_s;
        QTest::newRow("frmTesis") << u"frmTesis"_s << u" ().  (Tesis de , )."_s;
        QTest::newRow("frmEntrevistas") << u"frmEntrevistas"_s << u" (). . , , ."_s;
        // frmPeliculas puts the producer first and the director second, each followed by its role
        // in brackets.
        QTest::newRow("frmPeliculas") << u"frmPeliculas"_s << u" (Productor), y  (Director). (). . : ."_s;
    }

    void everyFieldEmpty()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        // An empty hash gives no field a value, so these rows check that compose reads every
        // missing name as empty text.
        QCOMPARE(composeKind(window, {}), expected);
    }

    // The order of the reference is the template's, not the window's: each field is
    // typed as its own name, and the names are read back from the result in order.
    void fieldOrderInTheReference_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");

        // Each field typed as its own name makes frmAnonimo compose to <txtTitulo> (<txtAño>).
        // <txtCiudad>: <txtEditorial>., which reads back as the list below.
        QTest::newRow("frmAnonimo: the title, typed second, leads")
            << u"frmAnonimo"_s << QStringList{u"txtTitulo"_s, u"txtAño"_s, u"txtCiudad"_s, u"txtEditorial"_s};
        QTest::newRow("frmItem: the anthology's year second, its title after the editor")
            << u"frmItem"_s
            << QStringList{u"txtAutor1"_s, u"txtAño"_s, u"txtTitulo2"_s, u"txtAutor2"_s, u"txtTitulo1"_s,
                           u"txtPaginas"_s, u"txtCiudad"_s, u"txtEditorial"_s};
        QTest::newRow("frmReimpreso: the second year second, the first year last")
            << u"frmReimpreso"_s
            << QStringList{u"txtAutor1"_s, u"txtAño2"_s, u"txtTitulo1"_s, u"txtAutor2"_s, u"txtTitulo2"_s,
                           u"txtPaginas"_s, u"txtCiudad"_s, u"txtEditorial"_s, u"txtAño1"_s};
        QTest::newRow("frmVolumenes: the volumes, typed last, after the title")
            << u"frmVolumenes"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTitulo"_s, u"txtVolumenes"_s, u"txtCiudad"_s,
                           u"txtEditorial"_s};
        QTest::newRow("frmTraducido: the translator after the title")
            << u"frmTraducido"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTitulo"_s, u"txtTraductor"_s, u"txtCiudad"_s,
                           u"txtEditorial"_s, u"txtAño2"_s};
        QTest::newRow("frmRevpagcon: the year, typed last, second")
            << u"frmRevpagcon"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTituloArt"_s, u"txtTituloRev"_s, u"txtVolumen"_s,
                           u"txtPaginas"_s};
        QTest::newRow("frmRevpagdis: the year, typed last, second")
            << u"frmRevpagdis"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTituloArt"_s, u"txtTituloRev"_s, u"txtVolumen"_s,
                           u"txtNumero"_s, u"txtPaginas"_s};
        QTest::newRow("frmRevmen: the date, typed fourth, second")
            << u"frmRevmen"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTituloArt"_s, u"txtTituloRev"_s, u"txtPaginas"_s};
        QTest::newRow("frmRevsem: the date, typed fourth, second")
            << u"frmRevsem"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTituloArt"_s, u"txtTituloRev"_s, u"txtPaginas"_s};
        QTest::newRow("frmPerfir: the date, typed fourth, second")
            << u"frmPerfir"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTituloArt"_s, u"txtTituloRev"_s, u"txtPaginas"_s};
        QTest::newRow("frmPernofir: the date, typed third, second")
            << u"frmPernofir"_s << QStringList{u"txtTituloArt"_s, u"txtAño"_s, u"txtTituloRev"_s, u"txtPaginas"_s};
        QTest::newRow("frmComputacion: the version, typed last, after the title")
            << u"frmComputacion"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTitulo"_s, u"txtVersion"_s, u"txtCiudad"_s,
                           u"txtEditorial"_s};
        QTest::newRow("frmEntrevistas: the year, typed last, second")
            << u"frmEntrevistas"_s
            << QStringList{u"txtAutor"_s, u"txtAño"_s, u"txtTituloArt"_s, u"txtTituloRev"_s, u"txtVolumen"_s,
                           u"txtPaginas"_s};
    }

    void fieldOrderInTheReference()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        // Every field of the kind gets the value <name>. findKind is not checked, so the row's
        // window must exist.
        QHash<QString, QString> values;
        for (const Field& f : findKind(window)->fields)
            values.insert(f.name, u"<"_s + f.name + u">"_s);
        QStringList found;
        // Matches are read left to right, so found lists the field names in the order they appear
        // in the composed text.
        const QRegularExpression marker(u"<(txt[^>]*)>"_s);
        for (const QRegularExpressionMatch& m : marker.globalMatch(composeKind(window, values)))
            found << m.captured(1);
        // A field the template leaves out or uses twice changes the list, so it fails here as well
        // as in everyRowIsComplete.
        QCOMPARE(found, order);
    }

    // The 22 kinds, in the order the menus offer them.
    void twentyTwoKindsInMenuOrder()
    {
        // Twenty-two names. The catalogue's order and the menu's order must both equal this list.
        const QStringList expected = {
            u"frmTipica"_s, u"frmVarios"_s, u"frmCorporativa"_s, u"frmAnonimo"_s, u"frmItem"_s,
            u"frmReimpreso"_s, u"frmVolumenes"_s, u"frmEditor"_s, u"frmEdicion"_s, u"frmTraducido"_s,
            u"frmRevpagcon"_s, u"frmRevpagdis"_s, u"frmRevmen"_s, u"frmRevsem"_s, u"frmPerfir"_s,
            u"frmPernofir"_s, u"frmComputacion"_s, u"frmDoconline"_s, u"frmRevonline"_s, u"frmTesis"_s,
            u"frmEntrevistas"_s, u"frmPeliculas"_s,
        };
        QStringList windows;
        for (const Kind& kind : catalogue())
            windows << kind.window;
        QCOMPARE(windows, expected);

        QStringList inMenus;
        // Only Show entries whose target is a known kind are kept, so entries for other windows or
        // actions do not disturb the order. A kind shown twice would appear twice and fail.
        for (const shell::MenuEntry& e : shell::menuTable())
            if (e.action == shell::MenuAction::Show && findKind(e.target))
                inMenus << e.target;
        QCOMPARE(inMenus, expected);
    }

    // Six book windows open maximized, the rest at normal size; three are taller.
    void openingStateAndSize()
    {
        // Every kind is 7080 wide. The height is 6915 unless the kind is one of the three taller
        // ones.
        const QSet<QString> maximized = {u"frmTipica"_s, u"frmVarios"_s, u"frmCorporativa"_s,
                                         u"frmAnonimo"_s, u"frmItem"_s, u"frmReimpreso"_s};
        const QHash<QString, int> taller = {{u"frmItem"_s, 7545}, {u"frmReimpreso"_s, 8595}, {u"frmRevpagdis"_s, 7095}};
        for (const Kind& kind : catalogue()) {
            // Both directions are checked: a listed kind must be maximized, and any other kind
            // must not be.
            QVERIFY2(kind.maximized == maximized.contains(kind.window), qPrintable(kind.window));
            QCOMPARE(kind.width, 7080);
            // taller.value falls back to 6915 for a window that is not in the hash.
            QCOMPARE(kind.height, taller.value(kind.window, 6915));
        }
    }

    void windowNamesAreUnique()
    {
        QSet<QString> names;
        for (const Kind& kind : catalogue()) {
            QVERIFY2(kind.window.startsWith(u"frm"_s), qPrintable(kind.window));
            // Each name is checked against those seen so far, so the first repeat fails with the
            // repeated name as its message.
            QVERIFY2(!names.contains(kind.window), qPrintable(kind.window));
            names.insert(kind.window);
        }
    }

    void everyRowIsComplete_data()
    {
        QTest::addColumn<QString>("window");
        // Rows are named after the window so that a failure names the kind.
        // layoutFitsAndNothingOverlaps reuses these rows.
        for (const Kind& kind : catalogue())
            QTest::newRow(qPrintable(kind.window)) << kind.window;
    }

    // Every field has a label and a txt name, and the template uses each field exactly
    // once and names no other.
    void everyRowIsComplete()
    {
        QFETCH(QString, window);
        const Kind& kind = *findKind(window);
        QVERIFY(!kind.caption.isEmpty());
        QVERIFY(!kind.heading.isEmpty());
        // Every kind has between four and nine fields, both ends included.
        QVERIFY(kind.fields.size() >= 4 && kind.fields.size() <= 9);

        // Counts how often the template uses each field. Starting every known name at 0 lets an
        // unused field show up as 0 below.
        QHash<QString, int> uses;
        for (const Field& f : kind.fields) {
            QVERIFY2(f.name.startsWith(u"txt"_s), qPrintable(f.name));
            QVERIFY2(!f.label.isEmpty(), qPrintable(f.name));
            // A name repeated in kind.fields fails here, before the counting begins.
            QVERIFY2(!uses.contains(f.name), qPrintable(u"field twice: "_s + f.name));
            uses.insert(f.name, 0);
        }
        for (const Segment& s : kind.composition) {
            // Literal segments are skipped. For a Field segment, text holds the field name.
            if (s.type != Segment::Type::Field)
                continue;
            QVERIFY2(uses.contains(s.text), qPrintable(u"template names an unknown field: "_s + s.text));
            ++uses[s.text];
        }
        // Each count must be exactly 1. A count of 0 means the reference never shows the field,
        // and 2 means one typed value is printed twice.
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + u" is used "_s + QString::number(it.value()) + u" times"_s));
        // A section must open at a field the kind actually has.
        for (const Section& s : kind.sections)
            QVERIFY2(uses.contains(s.firstField), qPrintable(s.firstField));
    }

    // Every control lies inside the client area and no two overlap.
    void layoutFitsAndNothingOverlaps_data() { everyRowIsComplete_data(); }

    void layoutFitsAndNothingOverlaps()
    {
        QFETCH(QString, window);
        const Kind& kind = *findKind(window);
        // The client area starts at 0,0 and has the kind's width and height, so places are
        // relative to it.
        const QRect client(0, 0, kind.width, kind.height);
        // layoutOf computes the kind's layout, and places flattens it into named rectangles.
        const QList<Place> places = layoutOf(kind).places(kind);
        for (qsizetype i = 0; i < places.size(); ++i) {
            // QRect::contains with a rectangle requires the whole rectangle to lie inside.
            QVERIFY2(client.contains(places[i].rect), qPrintable(places[i].name + u" lies outside the window"_s));
            // Each pair is tested once, j after i. QRect's bottom is top+height-1, so a 360-high
            // note at 5400 ends at 5759 and misses one starting at 5760, while a 375-high note
            // would reach 5774 and overlap it.
            for (qsizetype j = i + 1; j < places.size(); ++j)
                QVERIFY2(!places[i].rect.intersects(places[j].rect),
                         qPrintable(places[i].name + u" overlaps "_s + places[j].name));
        }
    }

    // The menu opens every kind from exactly one entry, and opens no unknown window.
    void everyKindHasExactlyOneMenuEntry()
    {
        // Counts Show entries per target. Every other action is ignored.
        QHash<QString, int> entries;
        for (const shell::MenuEntry& e : shell::menuTable())
            if (e.action == shell::MenuAction::Show)
                ++entries[e.target];
        // value returns 0 for a kind with no entry, so both a missing entry and a doubled entry
        // fail.
        for (const Kind& kind : catalogue())
            QVERIFY2(entries.value(kind.window) == 1, qPrintable(kind.window));
    }

    // The typical book stands 120 twips right of the common scheme, vertically exact
    // but for the heading: 405 high, not 375, holds the descenders of its Arial 18.
    void typicalBookPlaces()
    {
        // The periodical windows put labels at 360 and boxes at 2280. This kind puts its labels at
        // 480 and its boxes at 2400.
        const Kind& kind = *findKind(u"frmTipica"_s);
        const KindLayout l = layoutOf(kind);
        QCOMPARE(l.heading, QRect(480, 360, 6255, 405));
        // Rows are 600 twips apart, and each label sits 120 below its box's top.
        const int tops[] = {1080, 1680, 2280, 2880, 3480};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(l.fields[i].box.topLeft(), QPoint(2400, tops[i]));
            // Boxes end at 2400+4335 = 6735, the same right edge as the heading (480+6255) and the
            // exit button (5520+1215).
            QCOMPARE(l.fields[i].box.width(), 4335);
            QCOMPARE(l.fields[i].label, QRect(480, tops[i] + 120, 1815, 255));
        }
        // Only the first box is 360 high. The second box, checked as a sample, is 375.
        QCOMPARE(l.fields[0].box.height(), 360);
        QCOMPARE(l.fields[1].box.height(), 375);
        QCOMPARE(l.resultButton, QRect(480, 4320, 1215, 855));
        // The button ends at 480+1215 = 1695, and the result box starts 225 later at 1920.
        QCOMPARE(l.resultBox, QRect(1920, 4320, 4815, 855));
        QCOMPARE(l.notes.value(0), QRect(480, 5280, 6255, 255));
        QCOMPARE(l.clearButton, QRect(480, 5640, 1215, 495));
        // Clear, copy and exit share a top of 5640, below the note at 5280.
        QCOMPARE(l.copyButton, QRect(1800, 5640, 3615, 495));
        QCOMPARE(l.exitButton, QRect(5520, 5640, 1215, 495));
    }

    // Fields that leave the common columns: a label above its box, narrower boxes that
    // keep their right edge in line, wider labels, labels level with their box.
    void fieldDepartures_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QRect>("labelAtBox"); // the label, its top counted from the box's top
        QTest::addColumn<int>("boxLeft");
        QTest::addColumn<int>("boxWidth");

        // Boxes keep their right edge at 6615 (360+6255), and a narrower box moves its left edge
        // instead: 1800+4815, 5400+1215 and 3840+2775 all reach 6615.
        QTest::newRow("frmVarios authors: label above, full width")
            << u"frmVarios"_s << u"txtAutor"_s << QRect(360, -540, 6255, 495) << 360 << 6255;
        QTest::newRow("frmVarios year: as wide as the result box")
            << u"frmVarios"_s << u"txtAño"_s << QRect(360, 120, 1335, 255) << 1800 << 4815;
        QTest::newRow("frmItem pages: narrow box, long label")
            << u"frmItem"_s << u"txtPaginas"_s << QRect(360, 120, 4935, 255) << 5400 << 1215;
        QTest::newRow("frmReimpreso pages: label ends before the box")
            << u"frmReimpreso"_s << u"txtPaginas"_s << QRect(360, 120, 3375, 255) << 3840 << 2775;
        QTest::newRow("frmTraducido author")
            << u"frmTraducido"_s << u"txtAutor"_s << QRect(360, 120, 2175, 255) << 2640 << 3975;
        QTest::newRow("frmTraducido translator")
            << u"frmTraducido"_s << u"txtTraductor"_s << QRect(360, 120, 2175, 255) << 2640 << 3975;
        QTest::newRow("frmTraducido original's year")
            << u"frmTraducido"_s << u"txtAño2"_s << QRect(360, 120, 3375, 255) << 3840 << 2775;
        QTest::newRow("frmComputacion author")
            << u"frmComputacion"_s << u"txtAutor"_s << QRect(360, 120, 1815, 255) << 2520 << 4095;
        QTest::newRow("frmComputacion publisher: wider label")
            << u"frmComputacion"_s << u"txtEditorial"_s << QRect(360, 120, 2055, 255) << 2520 << 4095;
        // A level label has top 0 relative to its box. The other labels sit 120 lower.
        QTest::newRow("frmComputacion version: label level")
            << u"frmComputacion"_s << u"txtVersion"_s << QRect(360, 0, 1815, 255) << 2520 << 4095;
        QTest::newRow("frmDoconline date: two lines, level")
            << u"frmDoconline"_s << u"txtCiudad"_s << QRect(360, 0, 1815, 495) << 2280 << 4335;
        QTest::newRow("frmRevonline date: two lines, level")
            << u"frmRevonline"_s << u"txtFecha"_s << QRect(360, 0, 1815, 495) << 2280 << 4335;
        QTest::newRow("frmTesis degree: two lines, level")
            << u"frmTesis"_s << u"txtGrado"_s << QRect(360, 0, 1815, 495) << 2280 << 4335;
        // frmEntrevistas is shifted 120 right, like the rest of its layout, so its numbers are 480
        // and 2400 instead of 360 and 2280, and its box ends at 6735.
        QTest::newRow("frmEntrevistas author: two lines, level, shifted")
            << u"frmEntrevistas"_s << u"txtAutor"_s << QRect(480, 0, 1815, 495) << 2400 << 4335;
        QTest::newRow("frmPeliculas producer")
            << u"frmPeliculas"_s << u"txtProductor"_s << QRect(360, 120, 2295, 255) << 2760 << 3855;
        QTest::newRow("frmPeliculas director")
            << u"frmPeliculas"_s << u"txtDirector"_s << QRect(360, 120, 2295, 255) << 2760 << 3855;
    }

    void fieldDepartures()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QRect, labelAtBox);
        QFETCH(int, boxLeft);
        QFETCH(int, boxWidth);
        const Kind& kind = *findKind(window);
        const KindLayout l = layoutOf(kind);
        qsizetype i = 0;
        // Finds the index of the named field. The loop has no bound, so a row must name a field
        // the kind has.
        while (kind.fields[i].name != field)
            ++i;
        // The layout's field list follows the same order as kind.fields.
        const QRect box = l.fields[i].box;
        QCOMPARE(box.left(), boxLeft);
        QCOMPARE(box.width(), boxWidth);
        // The expected label is given relative to the box's top. For frmVarios's author, the box
        // top of 1440 moves (360, -540) to (360, 900), which matches severalAuthorsPlaces.
        QCOMPARE(l.fields[i].label, labelAtBox.translated(0, box.top()));
    }

    // The periodical windows place every row where their design says.
    void periodicalTops_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("heading");
        QTest::addColumn<QList<int>>("boxTops");
        QTest::addColumn<QList<int>>("boxHeights");
        QTest::addColumn<int>("resultTop");
        QTest::addColumn<QList<QRect>>("notes");
        QTest::addColumn<int>("buttonTop");

        // In most periodical kinds the first box is 360 high and the rest are 375.
        const QList<int> fiveBoxes = {360, 375, 375, 375, 375};
        // The rows go 480 down to the second box and then 600 apart: 1440, 1920, 2520 and so on.
        QTest::newRow("frmRevpagcon")
            << u"frmRevpagcon"_s << QRect(360, 360, 6255, 855) << QList<int>{1440, 1920, 2520, 3120, 3720, 4320}
            << QList<int>{360, 375, 375, 375, 375, 375} << 5040 << QList<QRect>{{360, 6000, 6255, 255}} << 6360;
        QTest::newRow("frmRevpagdis")
            << u"frmRevpagdis"_s << QRect(360, 240, 6255, 855)
            << QList<int>{1200, 1680, 2280, 2880, 3480, 4080, 4680} << QList<int>{360, 375, 375, 375, 375, 375, 375}
            << 5280 << QList<QRect>{{360, 6240, 6255, 255}} << 6600;
        QTest::newRow("frmRevmen")
            << u"frmRevmen"_s << QRect(360, 360, 6255, 495) << QList<int>{1320, 1800, 2400, 3000, 3600} << fiveBoxes
            << 4320 << QList<QRect>{{360, 5280, 6255, 255}} << 5640;
        // Stated as 375 high, the two notes would overlap each other and the buttons
        // by 15 twips: they are 360 high and keep their tops.
        QTest::newRow("frmRevsem")
            << u"frmRevsem"_s << QRect(360, 360, 6255, 495) << QList<int>{1320, 1800, 2400, 3000, 3600} << fiveBoxes
            << 4320 << QList<QRect>{{360, 5400, 6255, 360}, {360, 5760, 6255, 360}} << 6120;
        // frmPerfir has one note, 375 high, at 5640, and its buttons stand at 6120 like
        // frmRevsem's.
        QTest::newRow("frmPerfir")
            << u"frmPerfir"_s << QRect(360, 360, 6255, 495) << QList<int>{1320, 1800, 2400, 3000, 3600} << fiveBoxes
            << 4320 << QList<QRect>{{360, 5640, 6255, 375}} << 6120;
        // frmPernofir's rows are 600 apart from the first one, 1200 then 1800, unlike the 480
        // first step of the others.
        QTest::newRow("frmPernofir: no author, every box 375 high")
            << u"frmPernofir"_s << QRect(360, 360, 6255, 495) << QList<int>{1200, 1800, 2400, 3000}
            << QList<int>{375, 375, 375, 375} << 4320 << QList<QRect>{{360, 5640, 6255, 375}} << 6120;
    }

    void periodicalTops()
    {
        QFETCH(QString, window);
        QFETCH(QRect, heading);
        QFETCH(QList<int>, boxTops);
        QFETCH(QList<int>, boxHeights);
        QFETCH(int, resultTop);
        QFETCH(QList<QRect>, notes);
        QFETCH(int, buttonTop);
        const Kind& kind = *findKind(window);
        const KindLayout l = layoutOf(kind);
        QCOMPARE(l.heading, heading);
        QList<int> tops, heights;
        // Every field must sit in the common columns: label at 360, box at 2280, and the label's
        // top 120 below the box's.
        for (const KindLayout::FieldPlaces& f : l.fields) {
            tops << f.box.top();
            heights << f.box.height();
            QCOMPARE(f.label.top(), f.box.top() + 120);
            QCOMPARE(f.box.left(), 2280); // the common columns
            QCOMPARE(f.label.left(), 360);
        }
        QCOMPARE(tops, boxTops);
        QCOMPARE(heights, boxHeights);
        // The result button and box share resultTop, and the three buttons share buttonTop. Their
        // lefts and widths are fixed, so the result box (1800+4815) and the exit button
        // (5400+1215) end at 6615.
        QCOMPARE(l.resultButton, QRect(360, resultTop, 1215, 855));
        QCOMPARE(l.resultBox, QRect(1800, resultTop, 4815, 855));
        // Notes are compared as a whole list, so their count matters as well as each rectangle.
        QCOMPARE(l.notes, notes);
        QCOMPARE(l.clearButton, QRect(360, buttonTop, 1215, 495));
        QCOMPARE(l.copyButton, QRect(1680, buttonTop, 3615, 495));
        QCOMPARE(l.exitButton, QRect(5400, buttonTop, 1215, 495));
    }

    // The authors' label stands over the first box, and the rows start lower for it.
    void severalAuthorsPlaces()
    {
        const KindLayout l = layoutOf(*findKind(u"frmVarios"_s));
        // The label is 495 high, two lines, and ends at 1395, before the box at 1440.
        QCOMPARE(l.fields[0].label, QRect(360, 900, 6255, 495));
        QCOMPARE(l.fields[0].box, QRect(360, 1440, 6255, 360));
        // QRect::bottom is inclusive, so this needs at least one twip of space between the heading
        // and the label.
        QVERIFY(l.heading.bottom() < l.fields[0].label.top());
        // The remaining fields line up with the result box at 1800, not with the common 2280
        // column.
        for (qsizetype i = 1; i < l.fields.size(); ++i)
            QCOMPARE(l.fields[i].box.left(), l.resultBox.left());
    }

    // Each section caption stands directly above the first box of its group, with some
    // room between it and the group before.
    void sectionCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("firstOfGroup"); // indexes of the fields that open a group
        // frmItem opens its groups at fields 0 and 2; frmReimpreso opens them at 0 and 3.
        QTest::newRow("frmItem") << u"frmItem"_s << QList<int>{0, 2};
        QTest::newRow("frmReimpreso") << u"frmReimpreso"_s << QList<int>{0, 3};
    }

    void sectionCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, firstOfGroup);
        const Kind& kind = *findKind(window);
        const KindLayout l = layoutOf(kind);
        // The layout holds one caption rectangle per entry of kind.sections, in the same order.
        QCOMPARE(l.sections.size(), firstOfGroup.size());
        for (qsizetype s = 0; s < firstOfGroup.size(); ++s) {
            const int i = firstOfGroup[s];
            // The row's index must point to the field the kind names as the section's first.
            QCOMPARE(kind.sections[s].firstField, kind.fields[i].name);
            const QRect caption = l.sections[s];
            QCOMPARE(caption.left(), 360);
            QCOMPARE(caption.height(), 255);
            QVERIFY(caption.bottom() < l.fields[i].box.top());
            // A gap of less than 120 twips from the caption's bottom to the box's top counts as
            // directly above.
            QVERIFY(l.fields[i].box.top() - caption.bottom() < 120); // directly above
            // The group before is the heading for field 0. Otherwise it is the previous field's
            // box and label united, so whichever of the two ends lower is used.
            const QRect before = i == 0 ? l.heading : l.fields[i - 1].box.united(l.fields[i - 1].label);
            // More than 120 twips must separate the caption from that group.
            QVERIFY(caption.top() - before.bottom() > 120); // set apart from the group before
        }
    }

    // What a screen reader says comes from the kind's own texts: a field in a section
    // adds the caption's words, an italic field's description is its note without
    // the "Observación:" lead.
    void spokenTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("italics"); // the kind's description of its italic fields
        const QString reprint = u"frmReimpreso"_s, anthology = u"frmItem"_s;
        // italics is compared whole, so its punctuation and accents must match the kind's text
        // exactly.
        const QString reprintItalics = u"Sólo el segundo título va en cursiva o subrayado."_s;
        const QString anthologyItalics = u"Sólo el título de la antología va en cursiva o subrayado."_s;
        // In a section, the spoken name is the label followed by the caption's words in brackets.
        QTest::newRow("original title") << reprint << u"txtTitulo1"_s
                                        << u"Título: (del libro o capítulo original)"_s << reprintItalics;
        QTest::newRow("reprint year") << reprint << u"txtAño2"_s
                                      << u"Año: (del libro donde se vuelve a publicar)"_s << reprintItalics;
        QTest::newRow("included title") << anthology << u"txtTitulo2"_s
                                        << u"Título: (del libro (o parte de libro) incluido en la antología)"_s
                                        << anthologyItalics;
        QTest::newRow("anthology title") << anthology << u"txtTitulo1"_s << u"Título: (de la antología)"_s
                                         << anthologyItalics;
        // A field outside any section is spoken as its bare label.
        QTest::newRow("no section") << u"frmTipica"_s << u"txtTitulo"_s << u"Título:"_s
                                    << u"El título va en cursiva o subrayado."_s;
        QTest::newRow("second note") << u"frmEntrevistas"_s << u"txtVolumen"_s << u"Volumen:"_s
                                      << u"El título de la revista y el número del volumen van en cursiva."_s;
        QTest::newRow("no lead") << u"frmRevpagdis"_s << u"txtVolumen"_s << u"Volumen:"_s
                                 << u"El título de la revista y el volumen van en cursiva (no el número del ejemplar)."_s;
        // In Qt a null QString compares equal to an empty one, so an empty description also passes
        // this row.
        QTest::newRow("no italics") << u"frmTesis"_s << u"txtTitulo"_s << u"Título:"_s << QString();
    }

    void spokenTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, italics);
        const Kind& kind = *findKind(window);
        // The loop keeps the last matching index. It stays -1 when the field is missing, and the
        // check below then stops the test.
        qsizetype index = -1;
        for (qsizetype i = 0; i < kind.fields.size(); ++i)
            if (kind.fields[i].name == field)
                index = i;
        QVERIFY(index >= 0);
        QCOMPARE(spokenName(kind, index), name);
        // italicsDescription depends only on the kind, so each row also checks the kind-level
        // text.
        QCOMPARE(italicsDescription(kind), italics);
    }

    // Every kind with an italic field says so in a note, so every italic field is described.
    void everyItalicFieldIsDescribed()
    {
        for (const Kind& kind : catalogue()) {
            // any_of is true as soon as one field is italic.
            const bool italic = std::any_of(kind.fields.cbegin(), kind.fields.cend(),
                                            [](const Field& f) { return f.italic; });
            // The equality checks both directions: a kind with italic fields needs a description,
            // and a kind without them must give none.
            QVERIFY2(italic == !italicsDescription(kind).isEmpty(), qPrintable(kind.window));
        }
    }

    // The reprinted book's copy button is 120 twips narrower, with the same right edge.
    void reprintedCopyButton()
    {
        const KindLayout l = layoutOf(*findKind(u"frmReimpreso"_s));
        // 3495 is 120 less than the usual 3615. From a left of 1800 the button ends at 1800+3495-1
        // = 5294, which frmItem's copy button must match.
        QCOMPARE(l.copyButton.width(), 3495);
        QCOMPARE(l.copyButton.left(), 1800);
        QCOMPARE(l.copyButton.right(), layoutOf(*findKind(u"frmItem"_s)).copyButton.right());
        // Clear and exit keep the periodical lefts of 360 and 5400.
        QCOMPARE(l.clearButton.left(), 360);
        QCOMPARE(l.exitButton.left(), 5400);
    }

    // The interview stands 120 twips right; its rows, notes and buttons as designed.
    void interviewPlaces()
    {
        const Kind& kind = *findKind(u"frmEntrevistas"_s);
        const KindLayout l = layoutOf(kind);
        // The heading and columns stand 120 right of the periodical scheme, at 480 and 2400.
        QCOMPARE(l.heading, QRect(480, 240, 6255, 495));
        // The rows go 480 to the second box, then 600 apart.
        const QList<int> tops = {960, 1440, 2040, 2640, 3240, 3840};
        for (qsizetype i = 0; i < tops.size(); ++i)
            QCOMPARE(l.fields[i].box.topLeft(), QPoint(2400, tops[i]));
        QCOMPARE(l.resultButton, QRect(480, 4560, 1215, 855));
        QCOMPARE(l.resultBox, QRect(1920, 4560, 4815, 855));
        // There are two notes. Only the first note's top-left is checked, while the second is
        // checked in full, 360 lower.
        QCOMPARE(l.notes.size(), 2);
        QCOMPARE(l.notes[0].topLeft(), QPoint(480, 5520));
        QCOMPARE(l.notes[1], QRect(480, 5880, 6255, 255));
        // Centring comes from the kind's note data, not from the layout.
        QVERIFY(!kind.notes[0].centred);
        QVERIFY(kind.notes[1].centred);
        // The buttons stand at 6240, 360 below the second note's top.
        QCOMPARE(l.clearButton, QRect(480, 6240, 1215, 495));
        QCOMPARE(l.copyButton, QRect(1800, 6240, 3615, 495));
        QCOMPARE(l.exitButton, QRect(5520, 6240, 1215, 495));
    }
};

// QTEST_APPLESS_MAIN builds main without a QApplication and runs the test slots in the order they
// are declared.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
