// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two norms: the Norma menu, switching with windows open, the 7th edition's windows
// composing and copying with their italics, and its guide and Novedades dialog.
#include "examples.h"
#include "expected.h"
#include "frametest.h"
#include "references/catalogue.h"
#include "references/resultbox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using references::Norm;
using testing::child;
using testing::click;

namespace {

// A text document's characters with its italic runs marked *like this*.
QString markedItalics(const QTextDocument& document)
{
    QString out;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        if (block != document.firstBlock())
            out += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            out += f.charFormat().fontItalic() ? u'*' + f.text() + u'*' : f.text();
        }
    }
    return out.replace(u"**"_s, u""_s); // one run, though Qt may keep it in two fragments
}

QString markedItalics(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return markedItalics(document);
}

// Fills the window's fields from an example's input; the fields it does not name are emptied.
void fill(QWidget* window, const QString& input)
{
    const QHash<QString, QString> values = examples::valuesOf(input);
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->setText(values.value(box->objectName()));
}

references::ResultBox* result(QWidget* window)
{
    return child<references::ResultBox>(window, u"txtResultado"_s);
}

QStringList windowListEntries(QMenu* menu)
{
    Q_EMIT menu->aboutToShow();
    QStringList entries;
    for (QAction* a : menu->actions())
        if (a->property("windowListEntry").toBool())
            entries << a->text();
    return entries;
}

} // namespace

class TestNorms : public FrameTest {
    Q_OBJECT

    void chooseNorm(Norm norm) const { chooseEntry(norm == Norm::Apa7 ? u"mnuApa7"_s : u"mnuApa5"_s); }

private Q_SLOTS:
    // Two radio entries; the 5th edition at every start.
    void normMenu()
    {
        QAction* five = menuAction(u"mnuApa5"_s);
        QAction* seven = menuAction(u"mnuApa7"_s);
        QVERIFY(five->isCheckable() && seven->isCheckable());
        QVERIFY(five->actionGroup() && five->actionGroup() == seven->actionGroup());
        QVERIFY(five->actionGroup()->isExclusive());
        QVERIFY(five->isChecked() && !seven->isChecked());
        QCOMPARE(frame->norm(), Norm::Apa5);
        chooseNorm(Norm::Apa7);
        QVERIFY(!five->isChecked() && seven->isChecked());
        QCOMPARE(frame->norm(), Norm::Apa7);
        chooseNorm(Norm::Apa7); // chosen again: nothing changes
        QVERIFY(seven->isChecked());
        chooseNorm(Norm::Apa5);
        QVERIFY(five->isChecked() && !seven->isChecked());
    }

    // Every open entry window is built again where it stands, with what was typed; the
    // result box is emptied, the captions say the norm, the active window stays active
    // with the caret in its first field, and a field the 7th edition hides keeps its
    // text for the way back.
    void switchingKeepsWhatWasTyped()
    {
        QWidget* book = choose(u"frmTipica"_s);
        fill(book, u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=La lectura en voz alta|txtCiudad=Quito|"
                   u"txtEditorial=Editorial Andina"_s);
        click(book, u"cmdResultado"_s);
        QWidget* thesis = choose(u"frmTesis"_s);
        subWindowOf(thesis)->showNormal();
        subWindowOf(thesis)->move(40, 30);
        fill(thesis, u"txtAutor=Vega, L.|txtAño=1999|txtTitulo=La migración rural|txtGrado=licenciatura|"
                     u"txtUniversidad=Universidad Estatal de Valdeluz"_s);
        QMdiSubWindow* active = area()->activeSubWindow();
        QCOMPARE(active, subWindowOf(thesis));
        const QList<QMdiSubWindow*> before = area()->subWindowList();

        chooseNorm(Norm::Apa7);
        QCOMPARE(area()->subWindowList(), before); // the same windows, in the same order
        QCOMPARE(area()->activeSubWindow(), active);
        QCOMPARE(subWindowOf(thesis)->pos(), QPoint(40, 30));
        QCOMPARE(frame->registry().find(u"frmTesis"_s), thesis);
        QCOMPARE(subWindowOf(thesis)->windowTitle(), u"Tesis (APA 7)"_s);
        QCOMPARE(subWindowOf(book)->windowTitle(), u"Entrada típica (APA 7)"_s);
        QCOMPARE(windowListEntries(frame->findChild<QMenu*>(u"mnuWindow"_s)),
                 (QStringList{u"&1 Entrada típica (APA 7)"_s, u"&2 Tesis (APA 7)"_s}));
        QVERIFY(!book->findChild<QLineEdit*>(u"txtCiudad"_s));
        QCOMPARE(child<QLineEdit>(book, u"txtDoi"_s)->text(), QString());
        QCOMPARE(child<QLineEdit>(book, u"txtEditorial"_s)->text(), u"Editorial Andina"_s);
        QVERIFY(result(book)->text().isEmpty());
        QLineEdit* first = child<QLineEdit>(thesis, u"txtAutor"_s);
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(first->selectedText(), QString()); // a key pressed next cannot replace it
        for (QWidget* control : thesis->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY(thesis->minimumHeight() >= thesis->height());

        click(thesis, u"cmdResultado"_s);
        QCOMPARE(result(thesis)->text(), u"Vega, L. (1999). La migración rural [Tesis de licenciatura no publicada]. "
                                         u"Universidad Estatal de Valdeluz."_s);

        chooseNorm(Norm::Apa5);
        QCOMPARE(subWindowOf(book)->windowTitle(), u"Entrada típica"_s);
        QCOMPARE(child<QLineEdit>(book, u"txtCiudad"_s)->text(), u"Quito"_s);
        click(book, u"cmdResultado"_s);
        QCOMPARE(result(book)->text(), u"Mena, B. (2001). La lectura en voz alta. Quito: Editorial Andina."_s);
        QCOMPARE(child<QPushButton>(book, u"cmdCopiar"_s)->text(), u"Copiar resutlado al portapapeles"_s);
    }

    // A window the caret was not in takes it at its first field when it is activated.
    void inactiveWindowStartsAtItsFirstField()
    {
        QWidget* journal = choose(u"frmRevpagcon"_s);
        child<QLineEdit>(journal, u"txtPaginas"_s)->setFocus();
        QWidget* film = choose(u"frmPeliculas"_s);
        QCOMPARE(area()->activeSubWindow(), subWindowOf(film));
        chooseNorm(Norm::Apa7);
        area()->setActiveSubWindow(subWindowOf(journal));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(journal, u"txtAutor"_s));
    }

    // A window opened after the choice opens in the chosen norm.
    void windowsOpenInTheChosenNorm()
    {
        chooseNorm(Norm::Apa7);
        QWidget* w = choose(u"frmDoconline"_s);
        QCOMPARE(w->windowTitle(), u"Documento en línea (APA 7)"_s);
        QVERIFY(w->findChild<QLineEdit*>(u"txtSitio"_s));
        QCOMPARE(child<QPushButton>(w, u"cmdCopiar"_s)->text(), u"Copiar resultado al portapapeles"_s);
        QCOMPARE(child<QLineEdit>(w, u"txtTitulo"_s)->font().italic(), true);
    }

    // Each kind's example, typed, composed and copied: the box shows the italics, and the
    // clipboard holds the plain text and the same characters as HTML with the italics.
    void composeAndCopy_data()
    {
        examples::addRows(examples::kindsApa7());
    }

    void composeAndCopy()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        chooseNorm(Norm::Apa7);
        QWidget* w = choose(window);
        fill(w, input);
        click(w, u"cmdResultado"_s);
        QCOMPARE(markedItalics(*result(w)->document()), expected);
        QCOMPARE(result(w)->font().italic(), false);

        click(w, u"cmdCopiar"_s);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->formats(), (QStringList{u"text/plain"_s, u"text/html"_s}));
        const QString plain = examples::unmarked(expected);
        QCOMPARE(copied->text(), plain);
        QCOMPARE(markedItalics(copied->html()), expected);
        QTextDocument parsed;
        parsed.setHtml(copied->html());
        QCOMPARE(parsed.toPlainText(), plain);
        // No font, size, colour or style of the program's: the paper's own apply.
        QVERIFY2(!copied->html().contains(u"style"_s) && !copied->html().contains(u"font"_s),
                 qPrintable(copied->html()));
    }

    // Markup typed into a field is text in the HTML too.
    void htmlEscapesWhatIsTyped()
    {
        chooseNorm(Norm::Apa7);
        QWidget* w = choose(u"frmTipica"_s);
        fill(w, u"txtAutor=<b>A & B</b>|txtAño=2001|txtTitulo=<i>T</i> & <x>|txtEditorial=E"_s);
        click(w, u"cmdResultado"_s);
        click(w, u"cmdCopiar"_s);
        const QString html = QApplication::clipboard()->mimeData()->html();
        QVERIFY2(html.endsWith(u"&lt;b&gt;A &amp; B&lt;/b&gt;. (2001). <i>&lt;i&gt;T&lt;/i&gt; &amp; &lt;x&gt;</i>. E."_s),
                 qPrintable(html));
    }

    // Edited in the 7th edition, the box behaves as any editor: text typed inside an
    // italic run is italic, outside it upright, and pasted text brings no format of its own.
    void editingKeepsTheItalics()
    {
        chooseNorm(Norm::Apa7);
        QWidget* w = choose(u"frmTipica"_s);
        fill(w, u"txtAutor=Mena, B.|txtAño=2001|txtTitulo=La lectura|txtEditorial=E"_s);
        click(w, u"cmdResultado"_s);
        references::ResultBox* box = result(w);
        box->setFocus();
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(u"Mena, B. (2001). La"_s.size());
        box->setTextCursor(cursor);
        QTest::keyClicks(box, u"s"_s);
        cursor.setPosition(0);
        box->setTextCursor(cursor);
        QTest::keyClicks(box, u"Y "_s);
        QCOMPARE(markedItalics(*box->document()), u"Y Mena, B. (2001). *Las lectura*. E."_s);

        auto* pasted = new QMimeData;
        pasted->setHtml(u"<b>negrita</b>"_s);
        pasted->setText(u"negrita"_s);
        QApplication::clipboard()->setMimeData(pasted);
        box->moveCursor(QTextCursor::End);
        box->paste();
        QCOMPARE(markedItalics(*box->document()), u"Y Mena, B. (2001). *Las lectura*. E.negrita"_s);
        QVERIFY(!box->textCursor().charFormat().font().bold());

        click(w, u"cmdCopiar"_s);
        QCOMPARE(QApplication::clipboard()->text(), u"Y Mena, B. (2001). Las lectura. E.negrita"_s);
        QCOMPARE(markedItalics(QApplication::clipboard()->mimeData()->html()),
                 u"Y Mena, B. (2001). *Las lectura*. E.negrita"_s);
    }

    // The 7th edition's windows: every label, note and heading whole in its box, at the
    // fonts of this screen, and no control over another.
    void nothingClipped_data()
    {
        QTest::addColumn<QString>("window");
        for (const references::Kind& kind : references::catalogue(Norm::Apa7))
            QTest::newRow(qPrintable(kind.window)) << kind.window;
    }

    void nothingClipped()
    {
        QFETCH(QString, window);
        chooseNorm(Norm::Apa7);
        QWidget* w = choose(window);
        const QList<QWidget*> controls = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* c : controls) {
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
            if (auto* label = qobject_cast<QLabel*>(c)) {
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, label->width(), QWIDGETSIZE_MAX),
                    Qt::TextWordWrap | int(label->alignment()), label->text());
                QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                         qPrintable(label->objectName() + u": "_s + label->text()));
                QVERIFY2(label->wordWrap() || label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
            }
            for (QWidget* other : controls)
                QVERIFY2(other == c || !other->geometry().intersects(c->geometry()),
                         qPrintable(c->objectName() + u" overlaps "_s + other->objectName()));
        }
    }

    // The guide follows the norm where it stands, and back.
    void guide()
    {
        QWidget* g = choose(u"frmCuerpo"_s);
        QCOMPARE(child<QLabel>(g, u"Label1"_s)->text(), u"CÓMO CITAR EN EL CUERPO DEL TRABAJO"_s);
        chooseNorm(Norm::Apa7);
        QCOMPARE(frame->registry().find(u"frmCuerpo"_s), g);
        QCOMPARE(subWindowOf(g)->windowTitle(), u"Cómo citar en el cuerpo del trabajo (APA 7)"_s);
        const QList<QLabel*> lines = g->findChildren<QLabel*>();
        QCOMPARE(lines.size(), 17);
        QCOMPARE(child<QLabel>(g, u"Label1"_s)->text(), u"CÓMO CITAR EN EL CUERPO DEL TRABAJO (APA 7)"_s);
        QLabel* italic = child<QLabel>(g, u"Label11"_s);
        QCOMPARE(italic->accessibleName(), u"(Historia de América Central, 1999) [libros y revistas en cursiva]"_s);
        QVERIFY(italic->text().contains(u"<i>Historia de América Central</i>"_s));
        QCOMPARE(child<QLabel>(g, u"Label17"_s)->text(),
                 u"(J. Paredes, comunicación personal, 3 de mayo de 1998) [entrevista propia]"_s);
        for (QLabel* line : lines) {
            QVERIFY2(line->isVisible(), qPrintable(line->objectName()));
            QVERIFY2(g->rect().contains(line->geometry()), qPrintable(line->objectName() + u" %1 %2"_s.arg(g->height()).arg(line->geometry().bottom())));
            QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(line->objectName()));
        }
        chooseNorm(Norm::Apa5);
        QCOMPARE(g->findChildren<QLabel*>().size(), 14);
        QCOMPARE(subWindowOf(g)->windowTitle(), u"Cómo citar en el cuerpo del trabajo"_s);
    }

    // Ayuda > Novedades: a help dialog of its own, in either norm, with its ten lines whole.
    void novedades()
    {
        for (const Norm norm : {Norm::Apa5, Norm::Apa7}) {
            chooseNorm(norm);
            chooseEntry(u"mnuNovedades"_s);
            auto* dialog = qobject_cast<QDialog*>(frame->registry().find(u"frmNovedades"_s));
            QVERIFY(dialog && dialog->isVisible() && dialog->isWindow());
            QCOMPARE(dialog->windowTitle(), expected::novedadesTitle);
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize()); // fixed
            QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(child<QPushButton>(dialog, u"cmdOK"_s)->isDefault());
            QCOMPARE(child<QLabel>(dialog, u"Label1"_s)->text(),
                     u"1. Ya no se escribe la ciudad de la editorial: solo la editorial."_s);
            QCOMPARE(child<QLabel>(dialog, u"Label7"_s)->accessibleName(),
                     u"7. Revistas: volumen en cursiva y número entre paréntesis sin espacio: 8(3)."_s);
            QVERIFY(child<QLabel>(dialog, u"Label7"_s)->text().contains(u"<i>8</i>(3)"_s));
            int below = 0;
            for (int i = 1; i <= 10; ++i) {
                QLabel* line = child<QLabel>(dialog, u"Label%1"_s.arg(i));
                QVERIFY(line->geometry().top() >= below);
                QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(line->text()));
                below = line->geometry().bottom();
            }
            QVERIFY(child<QPushButton>(dialog, u"cmdOK"_s)->geometry().top() > below);
            QVERIFY(dialog->rect().contains(child<QPushButton>(dialog, u"cmdOK"_s)->geometry()));
            QTest::keyClick(dialog, Qt::Key_Escape);
            testing::settle();
            QVERIFY(!frame->registry().find(u"frmNovedades"_s));
        }
    }
};

QTEST_MAIN(TestNorms)
#include "test_norms.moc"
