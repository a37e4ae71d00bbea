// The catalogue as a whole: every kind's example and empty reference, and the
// integrity of every row (names, template, labels, layout, menu entry).
#include "references/catalogue.h"
#include "references/compose.h"
#include "references/layout.h"
#include "shell/menutable.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace references;

namespace {

// "txtAutor=Mena, B.|txtAño=2001" -> values by field name.
QHash<QString, QString> valuesOf(const QString& spec)
{
    QHash<QString, QString> values;
    for (const QString& pair : spec.split(u'|', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return values;
}

QString composeKind(const QString& window, const QHash<QString, QString>& values)
{
    const Kind* kind = findKind(window);
    return kind ? compose(kind->composition, values) : u"<no such kind>"_s;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each kind's example: made-up input and the reference it gives.
    void examples_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("frmTipica")
            << u"frmTipica"_s
            << u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=La lectura en voz alta|txtCiudad=Quito|txtEditorial=Editorial Andina"_s
            << u"Mena, B. (2001). La lectura en voz alta. Quito: Editorial Andina."_s;
    }

    void examples()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(composeKind(window, valuesOf(input)), expected);
    }

    // With every field empty a kind writes its literals alone.
    void everyFieldEmpty_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");

        QTest::newRow("frmTipica") << u"frmTipica"_s << u" (). . : ."_s;
    }

    void everyFieldEmpty()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        QCOMPARE(composeKind(window, {}), expected);
    }

    void windowNamesAreUnique()
    {
        QSet<QString> names;
        for (const Kind& kind : catalogue()) {
            QVERIFY2(kind.window.startsWith(u"frm"_s), qPrintable(kind.window));
            QVERIFY2(!names.contains(kind.window), qPrintable(kind.window));
            names.insert(kind.window);
        }
    }

    void everyRowIsComplete_data()
    {
        QTest::addColumn<QString>("window");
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
        QVERIFY(kind.fields.size() >= 4 && kind.fields.size() <= 9);

        QHash<QString, int> uses;
        for (const Field& f : kind.fields) {
            QVERIFY2(f.name.startsWith(u"txt"_s), qPrintable(f.name));
            QVERIFY2(!f.label.isEmpty(), qPrintable(f.name));
            QVERIFY2(!uses.contains(f.name), qPrintable(u"field twice: "_s + f.name));
            uses.insert(f.name, 0);
        }
        for (const Segment& s : kind.composition) {
            if (s.type != Segment::Type::Field)
                continue;
            QVERIFY2(uses.contains(s.text), qPrintable(u"template names an unknown field: "_s + s.text));
            ++uses[s.text];
        }
        for (auto it = uses.cbegin(); it != uses.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + u" is used "_s + QString::number(it.value()) + u" times"_s));
        for (const Section& s : kind.sections)
            QVERIFY2(uses.contains(s.firstField), qPrintable(s.firstField));
    }

    // Every control lies inside the client area and no two overlap.
    void layoutFitsAndNothingOverlaps_data() { everyRowIsComplete_data(); }

    void layoutFitsAndNothingOverlaps()
    {
        QFETCH(QString, window);
        const Kind& kind = *findKind(window);
        const QRect client(0, 0, kind.width, kind.height);
        const QList<Place> places = layoutOf(kind).places(kind);
        for (qsizetype i = 0; i < places.size(); ++i) {
            QVERIFY2(client.contains(places[i].rect), qPrintable(places[i].name + u" lies outside the window"_s));
            for (qsizetype j = i + 1; j < places.size(); ++j)
                QVERIFY2(!places[i].rect.intersects(places[j].rect),
                         qPrintable(places[i].name + u" overlaps "_s + places[j].name));
        }
    }

    // The menu opens every kind from exactly one entry, and opens no unknown window.
    void everyKindHasExactlyOneMenuEntry()
    {
        QHash<QString, int> entries;
        for (const shell::MenuEntry& e : shell::menuTable())
            if (e.action == shell::MenuAction::Show)
                ++entries[e.target];
        for (const Kind& kind : catalogue())
            QVERIFY2(entries.value(kind.window) == 1, qPrintable(kind.window));
    }

    // The typical book stands 120 twips right of the common scheme, vertically exact.
    void typicalBookPlaces()
    {
        const Kind& kind = *findKind(u"frmTipica"_s);
        const KindLayout l = layoutOf(kind);
        QCOMPARE(l.heading, QRect(480, 360, 6255, 375));
        const int tops[] = {1080, 1680, 2280, 2880, 3480};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(l.fields[i].box.topLeft(), QPoint(2400, tops[i]));
            QCOMPARE(l.fields[i].box.width(), 4335);
            QCOMPARE(l.fields[i].label, QRect(480, tops[i] + 120, 1815, 255));
        }
        QCOMPARE(l.fields[0].box.height(), 360);
        QCOMPARE(l.fields[1].box.height(), 375);
        QCOMPARE(l.resultButton, QRect(480, 4320, 1215, 855));
        QCOMPARE(l.resultBox, QRect(1920, 4320, 4815, 855));
        QCOMPARE(l.notes.value(0), QRect(480, 5280, 6255, 255));
        QCOMPARE(l.clearButton, QRect(480, 5640, 1215, 495));
        QCOMPARE(l.copyButton, QRect(1800, 5640, 3615, 495));
        QCOMPARE(l.exitButton, QRect(5520, 5640, 1215, 495));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
