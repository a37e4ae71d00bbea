// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every reference kind's window, opened from its menu entry as a user opens it, and
// checked against its row of the catalogue: caption, opening state, focus, tab order,
// fonts, colours, places, labels that fit, "Borrar", and a single instance per kind.
#include "references/catalogue.h"
#include "references/layout.h"
#include "frametest.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "shell/startup.h"
#include "toolkit/units.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using references::Kind;

namespace {

const QColor red(255, 0, 0);
const QColor darkBlue(0, 0, 192);

// The kinds whose notes keep the program's default face instead of Arial.
const QSet<QString> notesInDefaultFace = {u"frmRevpagcon"_s, u"frmRevmen"_s, u"frmRevsem"_s,
                                          u"frmPerfir"_s, u"frmPernofir"_s, u"frmEntrevistas"_s};
// The one window whose own font, Arial 9.75, reaches its buttons.
const QString buttonsInArial = u"frmReimpreso"_s;

// The blue captions of the two kinds in two parts, top to bottom, each with the fields it
// labels; every other kind has none.
using CaptionGroups = QList<std::pair<QString, QStringList>>;
const QHash<QString, CaptionGroups> captionGroups = {
    {u"frmItem"_s,
     {{u"Datos del libro (o parte de libro) incluido en la antología:"_s, {u"txtAutor1"_s, u"txtTitulo2"_s}},
      {u"Datos de la antología:"_s,
       {u"txtAutor2"_s, u"txtAño"_s, u"txtTitulo1"_s, u"txtPaginas"_s, u"txtCiudad"_s, u"txtEditorial"_s}}}},
    {u"frmReimpreso"_s,
     {{u"Datos del libro o capítulo original:"_s, {u"txtAutor1"_s, u"txtTitulo1"_s, u"txtAño1"_s}},
      {u"Datos del libro donde se vuelve a publicar:"_s,
       {u"txtAutor2"_s, u"txtAño2"_s, u"txtTitulo2"_s, u"txtPaginas"_s, u"txtCiudad"_s, u"txtEditorial"_s}}}},
};

using testing::child;

using testing::click;

} // namespace

class TestKinds : public FrameTest {
    Q_OBJECT

    void kinds_data()
    {
        QTest::addColumn<QString>("window");
        for (const Kind& kind : references::catalogue())
            QTest::newRow(qPrintable(kind.window)) << kind.window;
    }

private Q_SLOTS:
    // Caption, heading, maximized or normal at its design size, focus in the first field.
    void openedFromItsMenuEntry_data() { kinds_data(); }
    void openedFromItsMenuEntry()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        QWidget* w = choose(window);
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), kind.caption);
        QMdiSubWindow* sub = subWindowOf(w);
        QCOMPARE(frame->mdiArea()->activeSubWindow(), sub);
        QCOMPARE(sub->windowTitle(), kind.caption);
        QCOMPARE(sub->isMaximized(), kind.maximized);
        if (!kind.maximized) { // the whole client area shows, without scroll bars
            const QSize design(toolkit::pixels(kind.width), toolkit::pixels(kind.height));
            QCOMPARE(w->size(), design);
            QCOMPARE(sub->widget()->size(), design);
        }
        QCOMPARE(child<QLabel>(w, u"lblHeading"_s)->text(), kind.heading);
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(w, kind.fields.first().name));
    }

    // Each kind's window carries an icon of its own.
    void everyKindHasItsOwnIcon()
    {
        QHash<QString, QString> owner; // the icon's pixels -> the window that has it
        for (const Kind& kind : references::catalogue()) {
            QWidget* w = choose(kind.window);
            const QImage icon = w->windowIcon().pixmap(32).toImage();
            QVERIFY2(!icon.isNull(), qPrintable(kind.window));
            const QString key = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(icon.constBits()),
                                                               icon.sizeInBytes()).toBase64());
            QVERIFY2(!owner.contains(key), qPrintable(kind.window + u" looks like "_s + owner.value(key)));
            owner.insert(key, kind.window);
        }
    }

    // Tab runs down the fields, then the result button, the result box and the buttons.
    void tabOrder_data() { kinds_data(); }
    void tabOrder()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        QWidget* w = choose(window);
        QStringList order;
        for (const references::Field& f : kind.fields)
            order << f.name;
        order << u"cmdResultado"_s << u"txtResultado"_s << u"cmdBorrar"_s << u"cmdCopiar"_s << u"cmdSalir"_s;
        QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(w, order.first()));
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    // What a screen reader hears: every field and its label named after the label's
    // text (and its section, where it has one), no two alike in a window; the italic ones described with the
    // note that teaches it; each blue caption the label of its section's fields.
    void spokenNames_data() { kinds_data(); }
    void spokenNames()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        QWidget* w = choose(window);

        QSet<QString> names;
        for (const references::Field& f : kind.fields) {
            QLineEdit* box = child<QLineEdit>(w, f.name);
            QVERIFY2(box->accessibleName().startsWith(f.label), qPrintable(box->accessibleName()));
            QVERIFY2(!names.contains(box->accessibleName()), qPrintable(box->accessibleName()));
            names.insert(box->accessibleName());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(iface->text(QAccessible::Name), box->accessibleName());
            const QString description = iface->text(QAccessible::Description);
            QVERIFY2(description.contains(u"cursiva"_s) == f.italic, qPrintable(f.name + u": "_s + description));
            // A screen reader says a labelled field by its label's name (Orca does): the
            // label carries the field's words, and still shows its own text.
            const auto labels = iface->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), box->accessibleName());
            QCOMPARE(qobject_cast<QLabel*>(labels.first().first->object())->text(), f.label);
        }

        const CaptionGroups groups = captionGroups.value(window);
        QCOMPARE(kind.sections.size(), groups.size());
        for (qsizetype s = 0; s < groups.size(); ++s) {
            const auto& [text, fields] = groups[s];
            QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(
                child<QLabel>(w, references::sectionName(s + 1)));
            QCOMPARE(caption->text(QAccessible::Name), text);
            QStringList labelled;
            for (const auto& [iface, relation] : caption->relations(QAccessible::Labelled))
                labelled << iface->object()->objectName();
            QCOMPARE(labelled, fields);
            for (const QString& field : fields) // said with its part of the reference
                QVERIFY(child<QLineEdit>(w, field)->accessibleName().endsWith(u')'));
        }

        QCOMPARE(child<QPushButton>(w, u"cmdResultado"_s)->accessibleName(), u"Resultado"_s);
        QCOMPARE(child<QPushButton>(w, u"cmdResultado"_s)->text(), u"Resultado ->"_s);
        QCOMPARE(child<QPlainTextEdit>(w, u"txtResultado"_s)->accessibleName(), u"Resultado"_s);
    }

    // Entry fonts, label fonts, red notes, dark blue section captions, button faces.
    void fontsAndColours_data() { kinds_data(); }
    void fontsAndColours()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        QWidget* w = choose(window);

        for (const references::Field& f : kind.fields) {
            QLineEdit* box = child<QLineEdit>(w, f.name);
            QCOMPARE(box->font().family(), u"Arial"_s);
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY2(box->font().italic() == f.italic, qPrintable(f.name));
            QLabel* label = child<QLabel>(w, references::labelName(f.name));
            QCOMPARE(label->text(), f.label);
            QCOMPARE(label->font().family(), u"Arial"_s);
            QCOMPARE(label->font().italic(), false);
        }
        QVERIFY(!child<QPlainTextEdit>(w, u"txtResultado"_s)->font().italic());

        for (qsizetype i = 0; i < kind.sections.size(); ++i) {
            QLabel* caption = child<QLabel>(w, references::sectionName(i + 1));
            QCOMPARE(caption->text(), kind.sections[i].text);
            QCOMPARE(caption->palette().color(QPalette::WindowText), darkBlue);
            QCOMPARE(caption->font().pointSizeF(), 9.75);
            QVERIFY(caption->alignment() & Qt::AlignLeft);
        }

        const QString noteFace = notesInDefaultFace.contains(window) ? u"MS Sans Serif"_s : u"Arial"_s;
        for (const references::Note& n : kind.notes) {
            QLabel* note = child<QLabel>(w, n.name);
            QCOMPARE(note->text(), n.text);
            QCOMPARE(note->palette().color(QPalette::WindowText), red);
            QCOMPARE(note->font().family(), noteFace);
            QCOMPARE(note->font().pointSizeF(), 8.25);
            QCOMPARE(bool(note->alignment() & Qt::AlignHCenter), n.centred);
        }

        const QString buttonFace = window == buttonsInArial ? u"Arial"_s : u"MS Sans Serif"_s;
        for (const QString& name : {u"cmdResultado"_s, u"cmdBorrar"_s, u"cmdCopiar"_s, u"cmdSalir"_s}) {
            QPushButton* button = child<QPushButton>(w, name);
            QCOMPARE(button->font().family(), buttonFace);
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
    }

    // Every control stands where the kind's layout puts it.
    void placesAsLaidOut_data() { kinds_data(); }
    void placesAsLaidOut()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        QWidget* w = choose(window);
        for (const references::Place& p : references::layoutOf(kind).places(kind)) {
            QWidget* control = child<QWidget>(w, p.name);
            QVERIFY2(control, qPrintable(p.name));
            QCOMPARE(control->geometry(), toolkit::pixels(p.rect));
        }
    }

    // No text is cut off: a one-line label's text is no wider than its box and its
    // line no taller, and a label of several lines wraps within its box.
    void labelsFitTheirBoxes_data() { kinds_data(); }
    void labelsFitTheirBoxes()
    {
        QFETCH(QString, window);
        QWidget* w = choose(window);
        const QList<QLabel*> labels = w->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (QLabel* label : labels) {
            const QFontMetrics fm = label->fontMetrics();
            const QString what = label->objectName() + u": "_s + label->text();
            if (label->wordWrap()) {
                const QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 10000),
                                                     Qt::TextWordWrap | label->alignment(), label->text());
                QVERIFY2(needed.height() <= label->height(), qPrintable(what));
            } else {
                QVERIFY2(fm.horizontalAdvance(label->text()) <= label->width(), qPrintable(what));
                QVERIFY2(fm.height() <= label->height(), qPrintable(what)); // descenders included
            }
        }
    }

    // Every field reaches the reference; "Borrar" empties exactly the kind's fields and
    // the result box, and the window stays open.
    void composeAndClear_data() { kinds_data(); }
    void composeAndClear()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        QWidget* w = choose(window);

        QSet<QString> boxes, fields;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            boxes.insert(box->objectName());
        for (const references::Field& f : kind.fields)
            fields.insert(f.name);
        QCOMPARE(boxes, fields); // the window has no box beyond the kind's fields

        for (const references::Field& f : kind.fields)
            child<QLineEdit>(w, f.name)->setText(u"«"_s + f.name + u"»"_s);
        click(w, u"cmdResultado"_s);
        const QString reference = child<QPlainTextEdit>(w, u"txtResultado"_s)->toPlainText();
        for (const references::Field& f : kind.fields)
            QCOMPARE(reference.count(u"«"_s + f.name + u"»"_s), 1);

        click(w, u"cmdBorrar"_s);
        for (const references::Field& f : kind.fields)
            QVERIFY2(child<QLineEdit>(w, f.name)->text().isEmpty(), qPrintable(f.name));
        QVERIFY(child<QPlainTextEdit>(w, u"txtResultado"_s)->toPlainText().isEmpty());
        QVERIFY(w->isVisible());
    }

    // The menu entry again brings the same window with its texts; after "Salir" it
    // builds a new, empty one.
    void singleInstance_data() { kinds_data(); }
    void singleInstance()
    {
        QFETCH(QString, window);
        const Kind& kind = *references::findKind(window);
        const QString first = kind.fields.first().name;
        QWidget* w = choose(window);
        child<QLineEdit>(w, first)->setText(u"sigue"_s);
        QCOMPARE(choose(window), w);
        QCOMPARE(frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(child<QLineEdit>(w, first)->text(), u"sigue"_s);

        QPointer<QWidget> old = w;
        click(w, u"cmdSalir"_s);
        QTRY_VERIFY(old.isNull());
        QWidget* fresh = choose(window);
        QVERIFY(fresh);
        QVERIFY(child<QLineEdit>(fresh, first)->text().isEmpty());
    }

    // Windows of different kinds live side by side, each with its own texts, even where
    // their fields share names.
    void twoKindsOpenAtOnce()
    {
        QWidget* tesis = choose(u"frmTesis"_s);
        QWidget* item = choose(u"frmItem"_s);
        QVERIFY(tesis && item && tesis != item);
        QCOMPARE(frame->mdiArea()->subWindowList().size(), 2);

        child<QLineEdit>(tesis, u"txtAutor"_s)->setText(u"Vega, L."_s);
        child<QLineEdit>(tesis, u"txtAño"_s)->setText(u"1999"_s);
        child<QLineEdit>(item, u"txtAño"_s)->setText(u"2004"_s);
        click(tesis, u"cmdResultado"_s);
        click(item, u"cmdResultado"_s);

        QCOMPARE(choose(u"frmTesis"_s), tesis); // brought to the front, texts kept
        QCOMPARE(child<QLineEdit>(tesis, u"txtAño"_s)->text(), u"1999"_s);
        QCOMPARE(child<QLineEdit>(item, u"txtAño"_s)->text(), u"2004"_s);
        QCOMPARE(child<QPlainTextEdit>(tesis, u"txtResultado"_s)->toPlainText(), u"Vega, L. (1999).  (Tesis de , )."_s);
        QCOMPARE(child<QPlainTextEdit>(item, u"txtResultado"_s)->toPlainText(),
                 u" (2004). . En  (ed.),  (pp. ). : . "_s);

        click(item, u"cmdBorrar"_s); // clears its own window only
        QCOMPARE(child<QLineEdit>(tesis, u"txtAño"_s)->text(), u"1999"_s);
    }
};

QTEST_MAIN(TestKinds)
#include "test_kinds.moc"
