// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window, driven as a user drives it: fields typed, buttons clicked,
// keys pressed, the clipboard read back.
#include "references/catalogue.h"
#include "references/entrywindow.h"
#include "frametest.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "toolkit/failure.h"
#include "toolkit/units.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList typicalFields = {u"txtAutor"_s, u"txtAño"_s, u"txtTitulo"_s, u"txtCiudad"_s, u"txtEditorial"_s};

using testing::child;

QLineEdit* field(QWidget* w, const QString& name) { return child<QLineEdit>(w, name); }
QPlainTextEdit* result(QWidget* w) { return child<QPlainTextEdit>(w, u"txtResultado"_s); }
using testing::click;
using testing::typeText;

} // namespace

class TestEntryWindow : public FrameTest {
    Q_OBJECT

    QWidget* open() { return frame->registry().show(u"frmTipica"_s); }

    void fill(QWidget* w, const QStringList& texts)
    {
        for (int i = 0; i < typicalFields.size(); ++i)
            field(w, typicalFields[i])->setText(texts.value(i));
    }

private Q_SLOTS:
    void cleanup()
    {
        FrameTest::cleanup();
        QApplication::clipboard()->clear();
    }

    // The window as designed: caption, heading, labels, fonts, colours, places.
    void builtAsDesigned()
    {
        QWidget* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Entrada típica"_s);
        QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(), u"Entrada típica"_s);
        QVERIFY(frame->mdiArea()->activeSubWindow()->isMaximized());

        auto* heading = child<QLabel>(w, u"lblHeading"_s);
        QCOMPARE(heading->text(), u"Entrada típica: un autor"_s);
        QCOMPARE(heading->font().pointSizeF(), 18.0);
        QCOMPARE(heading->textFormat(), Qt::PlainText);

        const QStringList labels = {u"Autor (Apellido, N.):"_s, u"Año:"_s, u"Título:"_s, u"Ciudad:"_s, u"Editorial:"_s};
        for (int i = 0; i < typicalFields.size(); ++i) {
            QLineEdit* box = field(w, typicalFields[i]);
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->font().family(), u"Arial"_s);
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QCOMPARE(box->font().italic(), typicalFields[i] == u"txtTitulo"_s);
            QCOMPARE(box->accessibleName(), labels[i]); // read with the field by a screen reader
            auto* label = child<QLabel>(w, u"lbl"_s + typicalFields[i].mid(3));
            QCOMPARE(label->text(), labels[i]);
            QCOMPARE(label->buddy(), box);
            // A label whose text is wider than its box would be clipped.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(labels[i]));
        }
        QCOMPARE(field(w, u"txtAutor"_s)->geometry(), toolkit::pixels(QRect(2400, 1080, 4335, 360)));
        QCOMPARE(field(w, u"txtEditorial"_s)->geometry(), toolkit::pixels(QRect(2400, 3480, 4335, 375)));

        auto* note = child<QLabel>(w, u"lblObservacion"_s);
        QCOMPARE(note->text(), u"Observación: el título va en cursiva o subrayado."_s);
        QCOMPARE(note->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(note->font().pointSizeF(), 8.25);

        QCOMPARE(child<QPushButton>(w, u"cmdResultado"_s)->text(), u"Resultado ->"_s);
        QCOMPARE(child<QPushButton>(w, u"cmdBorrar"_s)->text(), u"Borrar"_s);
        QCOMPARE(child<QPushButton>(w, u"cmdCopiar"_s)->text(), u"Copiar resutlado al portapapeles"_s);
        QCOMPARE(child<QPushButton>(w, u"cmdSalir"_s)->text(), u"Salir"_s);
        QCOMPARE(child<QPushButton>(w, u"cmdCopiar"_s)->geometry(), toolkit::pixels(QRect(1800, 5640, 3615, 495)));
        QCOMPARE(result(w)->accessibleName(), u"Resultado"_s);
        QCOMPARE(result(w)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Focus starts in the first field; Tab runs down the fields, then the result
    // button, the result box and the three buttons.
    void focusAndTabOrder()
    {
        QWidget* w = open();
        QTRY_COMPARE(QApplication::focusWidget(), field(w, u"txtAutor"_s));
        const QStringList order = typicalFields + QStringList{u"cmdResultado"_s, u"txtResultado"_s, u"cmdBorrar"_s,
                                                              u"cmdCopiar"_s, u"cmdSalir"_s};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    // "Resultado ->" composes what the fields hold, exactly as typed.
    void composesAsTyped_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the example") << QStringList{u"Mena, B."_s, u"2001"_s, u"La lectura en voz alta"_s, u"Quito"_s,
                                                    u"Editorial Andina"_s}
                                     << u"Mena, B. (2001). La lectura en voz alta. Quito: Editorial Andina."_s;
        QTest::newRow("every field empty") << QStringList{} << u" (). . : ."_s;
        QTest::newRow("trailing blank") << QStringList{u"Mena, B. "_s} << u"Mena, B.  (). . : ."_s;
        QTest::newRow("markup stays text") << QStringList{u"<b>x</b>"_s, u"&"_s} << u"<b>x</b> (&). . : ."_s;
    }

    void composesAsTyped()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        QWidget* w = open();
        fill(w, texts);
        result(w)->setPlainText(u"anything typed before"_s);
        click(w, u"cmdResultado"_s);
        QCOMPARE(result(w)->toPlainText(), expected);
        click(w, u"cmdResultado"_s); // again: the same text
        QCOMPARE(result(w)->toPlainText(), expected);
    }

    // Typed keys, not set texts: accented letters arrive, Enter composes nothing.
    void typingAndEnter()
    {
        QWidget* w = open();
        QLineEdit* autor = field(w, u"txtAutor"_s);
        typeText(autor, u"Ñandú, Á."_s);
        QTest::keyClick(autor, Qt::Key_Return);
        QTest::keyClick(autor, Qt::Key_Escape);
        QCOMPARE(autor->text(), u"Ñandú, Á."_s);
        QVERIFY(result(w)->toPlainText().isEmpty());
        QVERIFY(w->isVisible()); // Esc closes nothing
        QVERIFY(frame->registry().find(u"frmTipica"_s));
    }

    // A megabyte pasted into a field stays whole, in the result and on the clipboard.
    void megabytePasteStaysWhole()
    {
        QWidget* w = open();
        const QString big = QString(1 << 20, u'x') + u"fin"_s;
        QApplication::clipboard()->setText(big);
        QLineEdit* autor = field(w, u"txtAutor"_s);
        autor->setFocus();
        QTest::keyClick(autor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(autor->text(), big);
        click(w, u"cmdResultado"_s);
        click(w, u"cmdCopiar"_s);
        QCOMPARE(QApplication::clipboard()->text(), big + u" (). . : ."_s);
    }

    // The clipboard holds exactly the result box's text, edits and line breaks included,
    // as plain text only.
    void copyTakesTheResultBoxAsItIs()
    {
        QWidget* w = open();
        fill(w, {u"A"_s, u"1"_s, u"T"_s, u"C"_s, u"E"_s});
        click(w, u"cmdResultado"_s);
        QPlainTextEdit* box = result(w);
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_Return); // Enter in the result box starts a line
        typeText(box, u"<b>más</b>"_s);
        click(w, u"cmdCopiar"_s);
        const QString expected = u"A (1). T. C: E.\n<b>más</b>"_s;
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{u"text/plain"_s});
    }

    void copyOfEmptyResultLeavesNothingToPaste()
    {
        QWidget* w = open();
        QApplication::clipboard()->setText(u"previous"_s);
        click(w, u"cmdCopiar"_s);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    // "Borrar" empties the fields and the result box, and nothing else.
    void clearEmptiesFieldsNotClipboard()
    {
        QWidget* w = open();
        fill(w, {u"A"_s, u"1"_s, u"T"_s, u"C"_s, u"E"_s});
        click(w, u"cmdResultado"_s);
        click(w, u"cmdCopiar"_s);
        click(w, u"cmdBorrar"_s);
        for (const QString& name : typicalFields)
            QVERIFY(field(w, name)->text().isEmpty());
        QVERIFY(result(w)->toPlainText().isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), u"A (1). T. C: E."_s);
        QVERIFY(w->isVisible());
        click(w, u"cmdCopiar"_s); // the cleared box has nothing left to copy
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    // A screen reader reads a field whole: its text, its selection and its attribute
    // runs reach the last letter. Orca joins the runs to split a line by language; runs
    // that end short made it say "Garci" for "Garcia" when Tab selected the text.
    void fieldReadWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << u"Garcia"_s;
        QTest::newRow("accents and blanks") << u" Año de Peña "_s;
        QTest::newRow("one letter") << u"R"_s;
    }

    void fieldReadWhole()
    {
        QFETCH(QString, text);
        QWidget* w = open();
        QLineEdit* box = field(w, u"txtAutor"_s);
        box->setText(text);
        box->selectAll(); // as Tab coming round to a filled field leaves it
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QAccessibleTextInterface* t = iface->textInterface();
        QVERIFY(t);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().editable && iface->state().focusable);
        QCOMPARE(t->characterCount(), text.size());
        QCOMPARE(t->text(0, t->characterCount()), text);
        QCOMPARE(t->selectionCount(), 1);
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
        QCOMPARE(t->cursorPosition(), text.size());
        QCOMPARE(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end), text);

        // The runs joined as Orca joins them: from the first offset to the last letter.
        int joinedEnd = 0;
        for (int offset = 0; offset < t->characterCount(); offset = std::max(end, offset + 1)) {
            t->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end, qPrintable(u"run %1-%2 at %3"_s.arg(start).arg(end).arg(offset)));
            joinedEnd = end;
        }
        QCOMPARE(joinedEnd, text.size());

        // Each letter's place on the screen leads back to it.
        for (int i = 0; i < text.size(); ++i) {
            const QRect r = t->characterRect(i);
            QVERIFY(r.width() > 0 && r.height() > 0);
            QCOMPARE(t->offsetAtPoint(QPoint(r.left() + 1, r.center().y())), i);
        }

        // An assistive tool can still write into the field, as it sets any text box.
        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        QVERIFY(edit);
        edit->replaceText(0, t->characterCount(), u"Soto, C."_s);
        edit->insertText(4, u"mayor"_s);
        edit->deleteText(0, 1);
        QCOMPARE(box->text(), u"otomayor, C."_s);
    }

    // Qt's own texts appear in Spanish: a field's context menu.
    void qtTextsInSpanish()
    {
        QWidget* w = open();
        std::unique_ptr<QMenu> menu(field(w, u"txtAutor"_s)->createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(texts.contains(u"Deshacer"_s) && texts.contains(u"Pegar"_s), qPrintable(texts.join(u", "_s)));
    }

    // A failing operation is told to the user and the program goes on.
    void failureIsReportedAndTextsStay()
    {
        QWidget* w = open();
        fill(w, {u"sigue aquí"_s});
        QString shown;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        toolkit::guarded(w, [] { throw std::bad_alloc(); });
        QVERIFY(!shown.isEmpty());
        QCOMPARE(field(w, u"txtAutor"_s)->text(), u"sigue aquí"_s);
    }
};

QTEST_MAIN(TestEntryWindow)
#include "test_entrywindow.moc"
