// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program read through the accessibility bus, as a screen reader reads it:
// under Xvfb, in a D-Bus session of its own, with Qt's AT-SPI bridge always on. A
// small pyatspi script (atspi_windows.py) opens each of the 22 entry windows through
// the bus by its menu entry, writes down what the bus shows, and closes it again.
#include "references/catalogue.h"
#include "references/spoken.h"
#include "accessibilitybus.h"
#include "desktop.h"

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
};

QTEST_GUILESS_MAIN(TestAccessibility)
#include "test_accessibility.moc"
