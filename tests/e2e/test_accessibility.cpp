// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program read through the accessibility bus, as a screen reader reads it:
// under Xvfb, in a D-Bus session of its own, with Qt's AT-SPI bridge always on. A
// small pyatspi script (atspi_windows.py) opens each of the 22 entry windows through
// the bus by its menu entry, writes down what the bus shows, and closes it again; then
// the same in the 7th edition, where two of them also compose, and the result box's
// text attributes tell which words are in italics.
#include "examples.h"
#include "references/catalogue.h"
#include "references/spoken.h"
#include "accessibilitybus.h"
#include "desktop.h"
#include "menuroute.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The blue captions of the two kinds in two parts, each with the names of the fields it
// labels, as a screen reader says them; every other kind has none.
using CaptionGroups = QList<std::pair<QString, QStringList>>;
const QHash<QString, CaptionGroups> captionGroups = {
    {u"frmItem"_s,
     {{u"Datos del libro (o parte de libro) incluido en la antología:"_s,
       {u"Autor (Apellido, N.): (del libro (o parte de libro) incluido en la antología)"_s,
        u"Título: (del libro (o parte de libro) incluido en la antología)"_s}},
      {u"Datos de la antología:"_s,
       {u"Editor (N. Apellido): (de la antología)"_s, u"Año: (de la antología)"_s, u"Título: (de la antología)"_s,
        u"Páginas en que se encuentra el libro secundario (xx-yy): (de la antología)"_s,
        u"Ciudad: (de la antología)"_s, u"Editorial: (de la antología)"_s}}}},
    {u"frmReimpreso"_s,
     {{u"Datos del libro o capítulo original:"_s,
       {u"Autor (Apellido, N.): (del libro o capítulo original)"_s, u"Título: (del libro o capítulo original)"_s,
        u"Año: (del libro o capítulo original)"_s}},
      {u"Datos del libro donde se vuelve a publicar:"_s,
       {u"Editor (N. Apellido): (del libro donde se vuelve a publicar)"_s,
        u"Año: (del libro donde se vuelve a publicar)"_s, u"Título: (del libro donde se vuelve a publicar)"_s,
        u"Páginas en que se encuentra (xx-yy): (del libro donde se vuelve a publicar)"_s,
        u"Ciudad: (del libro donde se vuelve a publicar)"_s, u"Editorial: (del libro donde se vuelve a publicar)"_s}}}},
};

// The 7th edition's windows whose example is also composed through the bus: one italic
// run, and two.
const QStringList composedInApa7{u"frmTipica"_s, u"frmRevpagdis"_s};

QString apa7Key(const QString& window) { return window + u"@APA7"_s; }

// "*a*(b)" -> the runs [start, end) of the characters between the stars.
QJsonArray markedRuns(const QString& marked)
{
    QJsonArray runs;
    qsizetype at = 0, start = -1;
    for (const QChar c : marked) {
        if (c != u'*') {
            ++at;
            continue;
        }
        if (start < 0) {
            start = at;
        } else {
            runs.append(QJsonArray{int(start), int(at)});
            start = -1;
        }
    }
    return runs;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    VirtualDesktop desktop;
    QJsonObject tree; // window name -> what the bus showed of it

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = accessibilitybus::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString notStarted = desktop.start();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        QJsonArray windows;
        for (const references::Kind& kind : references::catalogue())
            windows.append(accessibilitybus::windowToOpen(kind.window, kind.caption));
        for (const references::Kind& kind : references::catalogue(references::Norm::Apa7)) {
            QJsonObject w = accessibilitybus::windowToOpen(kind.window, references::captionIn(kind.norm, kind.caption));
            w.insert(u"key"_s, apa7Key(kind.window));
            if (windows.size() == references::catalogue().size()) // the first: Norma > 7.ª edición
                w.insert(u"before"_s, QJsonArray::fromStringList(menuroute::captions(u"mnuApa7"_s)));
            for (const examples::Example& e : examples::kindsApa7())
                if (e.window == kind.window && composedInApa7.contains(kind.window)) {
                    QStringList texts;
                    for (const references::Field& f : kind.fields)
                        texts << examples::valuesOf(e.input).value(f.name);
                    w.insert(u"texts"_s, QJsonArray::fromStringList(texts));
                }
            windows.append(w);
        }
        QString failure;
        tree = accessibilitybus::run(QStringLiteral(ATSPI_SCRIPT), desktop.environment(), windows, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase()
    {
        desktop.stop();
    }

    void entryWindow_data()
    {
        QTest::addColumn<QString>("window");
        for (const references::Kind& kind : references::catalogue())
            QTest::newRow(qPrintable(kind.window)) << kind.window;
    }

    // Every field named, no two alike; the italic ones described as such; the blue
    // captions the labels of their fields; the result box and its button said plainly.
    void entryWindow()
    {
        QFETCH(QString, window);
        const references::Kind& kind = *references::findKind(window);
        QVERIFY2(tree.contains(window), "the window never showed on the bus");
        const QJsonObject shown = tree.value(window).toObject();

        const QJsonArray boxes = shown.value(u"fields"_s).toArray();
        QCOMPARE(boxes.size(), kind.fields.size() + 1); // and the result box, last
        QSet<QString> names;
        for (qsizetype i = 0; i < kind.fields.size(); ++i) {
            const QJsonObject box = boxes[i].toObject();
            const QString name = box.value(u"name"_s).toString();
            const QString description = box.value(u"description"_s).toString();
            QVERIFY2(name.startsWith(kind.fields[i].label), qPrintable(name));
            QVERIFY2(!names.contains(name), qPrintable(u"said twice: "_s + name));
            names.insert(name);
            QVERIFY2(description.contains(u"cursiva"_s) == kind.fields[i].italic,
                     qPrintable(name + u": \""_s + description + u'"'));
        }
        QCOMPARE(boxes.last().toObject().value(u"name"_s).toString(), u"Resultado"_s);

        QHash<QString, QStringList> labelFor;
        for (const QJsonValue& v : shown.value(u"labels"_s).toArray()) {
            QStringList targets;
            for (const QJsonValue& t : v.toObject().value(u"labelFor"_s).toArray())
                targets << t.toString();
            labelFor.insert(v.toObject().value(u"name"_s).toString(), targets);
        }
        // Orca says a labelled field by its label's name: each field's own label
        // carries the same words as the field.
        for (qsizetype i = 0; i < kind.fields.size(); ++i) {
            const QString spoken = references::spokenName(kind, i);
            QCOMPARE(labelFor.value(spoken), QStringList{spoken});
        }
        const CaptionGroups groups = captionGroups.value(window);
        QCOMPARE(kind.sections.size(), groups.size());
        for (const auto& [caption, fields] : groups)
            QCOMPARE(labelFor.value(caption), fields);

        QStringList buttons;
        for (const QJsonValue& b : shown.value(u"buttons"_s).toArray())
            buttons << b.toString();
        QCOMPARE(buttons, (QStringList{u"Resultado"_s, u"Borrar"_s, u"Copiar resutlado al portapapeles"_s, u"Salir"_s}));
    }

    void entryWindowInTheApa7_data() { entryWindow_data(); }

    // In the 7th edition too, every field is named after its label, none alike, and the
    // result box and buttons plainly.
    void entryWindowInTheApa7()
    {
        QFETCH(QString, window);
        const references::Kind& kind = *references::findKind(window, references::Norm::Apa7);
        QVERIFY2(tree.contains(apa7Key(window)), "the window never showed on the bus");
        const QJsonObject shown = tree.value(apa7Key(window)).toObject();
        const QJsonArray boxes = shown.value(u"fields"_s).toArray();
        QCOMPARE(boxes.size(), kind.fields.size() + 1);
        QSet<QString> names;
        for (qsizetype i = 0; i < kind.fields.size(); ++i) {
            const QString name = boxes[i].toObject().value(u"name"_s).toString();
            QCOMPARE(name, references::spokenName(kind, i));
            QVERIFY2(!names.contains(name), qPrintable(u"said twice: "_s + name));
            names.insert(name);
        }
        QCOMPARE(boxes.last().toObject().value(u"name"_s).toString(), u"Resultado"_s);
        QStringList buttons;
        for (const QJsonValue& b : shown.value(u"buttons"_s).toArray())
            buttons << b.toString();
        QCOMPARE(buttons, (QStringList{u"Resultado"_s, u"Borrar"_s, u"Copiar resultado al portapapeles"_s, u"Salir"_s}));
    }

    void italicsOnTheBus_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : composedInApa7)
            QTest::newRow(qPrintable(window)) << window;
    }

    // A screen reader asking the result box for its text attributes hears exactly the
    // example's italic words in italics.
    void italicsOnTheBus()
    {
        QFETCH(QString, window);
        QString expected;
        for (const examples::Example& e : examples::kindsApa7())
            if (e.window == window)
                expected = e.expected;
        const QJsonObject result = tree.value(apa7Key(window)).toObject().value(u"result"_s).toObject();
        QCOMPARE(result.value(u"text"_s).toString(), examples::unmarked(expected));
        QCOMPARE(result.value(u"italic"_s).toArray(), markedRuns(expected));
    }
};

QTEST_GUILESS_MAIN(TestAccessibility)
#include "test_accessibility.moc"
