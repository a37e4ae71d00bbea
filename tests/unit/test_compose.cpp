// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composition: plain concatenation of a template's segments, nothing trimmed or dropped.
#include "references/compose.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace references;
using Values = QHash<QString, QString>;

// Each slot composes a Template of fields and literals against a table of values and compares the
// whole text, character for character, with the expected concatenation; no step trims, drops or
// escapes anything.
class TestCompose : public QObject {
    Q_OBJECT

    // The typical one-author book: the template every other kind varies.
    static Template typical()
    {
        // The literals add up to ten characters (" (" 2, "). " 3, ". " 2, ": " 2, "." 1), the
        // fixed length every expected text below carries besides its values.
        return {field(u"txtAutor"_s), literal(u" ("_s), field(u"txtAño"_s), literal(u"). "_s),
                field(u"txtTitulo"_s), literal(u". "_s), field(u"txtCiudad"_s), literal(u": "_s),
                field(u"txtEditorial"_s), literal(u"."_s)};
    }

    static QHash<QString, QString> book(const QString& autor, const QString& año, const QString& titulo,
                                        const QString& ciudad, const QString& editorial)
    {
        // The keys match the field names in typical(); a key spelled differently would compose as
        // an empty field, as fieldMissingFromValuesCountsAsEmpty shows.
        return {{u"txtAutor"_s, autor}, {u"txtAño"_s, año}, {u"txtTitulo"_s, titulo},
                {u"txtCiudad"_s, ciudad}, {u"txtEditorial"_s, editorial}};
    }

private Q_SLOTS:
    void typicalBook_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("expected");

        QTest::newRow("the example")
            << book(u"Mena, B."_s, u"2001"_s, u"La lectura en voz alta"_s, u"Quito"_s, u"Editorial Andina"_s)
            << u"Mena, B. (2001). La lectura en voz alta. Quito: Editorial Andina."_s;
        QTest::newRow("every field empty: the ten characters of the literals")
            << book({}, {}, {}, {}, {}) << u" (). . : ."_s;
        // "Mena, B. " followed by the literal " (" gives the two blanks of "Mena, B.  (2001)".
        QTest::newRow("a trailing blank stays: two blanks before the parenthesis")
            << book(u"Mena, B. "_s, u"2001"_s, u"T"_s, u"C"_s, u"E"_s) << u"Mena, B.  (2001). T. C: E."_s;
        QTest::newRow("leading blanks stay too")
            << book(u"  Mena"_s, u" 2001"_s, u"T"_s, u"C"_s, u"E"_s) << u"  Mena ( 2001). T. C: E."_s;
        // The title's own "." followed by the literal ". " gives "Título.. C".
        QTest::newRow("a title with its own full stop gets the template's as well")
            << book(u"A"_s, u"1"_s, u"Título."_s, u"C"_s, u"E"_s) << u"A (1). Título.. C: E."_s;
        QTest::newRow("markup and ampersands are plain characters")
            << book(u"<b>x</b>"_s, u"&amp;"_s, u"A & B"_s, u"&"_s, u"<i>"_s)
            << u"<b>x</b> (&amp;). A & B. &: <i>."_s;
        // The combining accent stays as two code units, "e" plus U+0301, because QString equality
        // compares code units without normalising.
        QTest::newRow("beyond Latin-1: emoji, right-to-left, combining accents")
            << book(u"😀"_s, u"٢٠٠١"_s, u"שלום"_s, u"e\u0301"_s, u"Ñandú"_s)
            << u"😀 (٢٠٠١). שלום. e\u0301: Ñandú."_s;
        QTest::newRow("line breaks and control characters go through")
            << book(u"a\nb"_s, u"\t"_s, u"\r\n"_s, u"\u0001"_s, u"x"_s)
            << u"a\nb (\t). \r\n. \u0001: x."_s;
        QTest::newRow("letter case is kept")
            << book(u"MENA, b."_s, u"dos mil"_s, u"tÍtUlO"_s, u"qUITO"_s, u"e"_s)
            << u"MENA, b. (dos mil). tÍtUlO. qUITO: e."_s;
    }

    void typicalBook()
    {
        QFETCH(Values, values);
        QFETCH(QString, expected);
        // Each row's values go through the same typical() template, so only the values differ from
        // row to row.
        QCOMPARE(compose(typical(), values), expected);
    }

    void fieldMissingFromValuesCountsAsEmpty()
    {
        // Only txtAutor has a value, so "A" is followed by the ten literal characters alone: "A
        // (). . : .".
        QCOMPARE(compose(typical(), {{u"txtAutor"_s, u"A"_s}}), u"A (). . : ."_s);
    }

    void adjacentLiteralsFollowEachOther()
    {
        const Template t{field(u"a"_s), literal(u" (Ed.)."_s), literal(u" ("_s), field(u"b"_s), literal(u")"_s)};
        // " (Ed.)." and " (" are joined with nothing between them, giving "Vega (Ed.). (1990)".
        QCOMPARE(compose(t, {{u"a"_s, u"Vega"_s}, {u"b"_s, u"1990"_s}}), u"Vega (Ed.). (1990)"_s);
    }

    void emptyTemplateGivesEmptyText()
    {
        // A null and an empty QString compare equal, so either result passes.
        QCOMPARE(compose({}, {{u"a"_s, u"x"_s}}), QString());
    }

    void megabyteFieldsStayWhole()
    {
        // The field is 1 << 20 = 1,048,576 characters long.
        const QString big(1 << 20, u'x');
        const QString result = compose(typical(), book(big, big, big, big, big));
        // Five fields of 1,048,576 characters plus the ten literal characters give 5,242,890.
        QCOMPARE(result.size(), 5 * big.size() + 10);
        QVERIFY(result.startsWith(big + u" ("_s));
        QVERIFY(result.endsWith(u": "_s + big + u"."_s));
    }
};

QTEST_APPLESS_MAIN(TestCompose)
#include "test_compose.moc"
