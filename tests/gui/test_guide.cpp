// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The in-text citation guide frmCuerpo: its fourteen fixed lines, the window they lie
// on, and how the Archivo entry opens it.
#include "frametest.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The kind of a line decides its expected font, weight, alignment and left edge in lines(): Title
// is 12 point and centred, Group is 8.25 point bold at 240 twips, Example is 8.25 point regular at
// 600 twips.
enum Kind { Title, Group, Example };

// Compared with the child window's title and with its entry in the window list.
const QString caption = u"Cómo citar en el cuerpo del trabajo"_s;

} // namespace

// FrameTest gives each test function a fresh frame, so each one opens the guide anew through its
// menu entry.
class TestGuide : public FrameTest {
    Q_OBJECT

    QWidget* choose() { return FrameTest::choose(u"frmCuerpo"_s); }

private Q_SLOTS:
    // Each row's tag is the objectName of a label, which lines() looks up by that tag. The rows
    // follow the lines' order on screen, not their numbers: Label4 comes after Label6. An example
    // sits 360 twips below the line before it, and a group heading sits 480 below.
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // Only the top and width are given, in twips; lines() takes the left edge from the kind
        // and always uses a height of 255.
        QTest::addColumn<int>("top");   // twips
        QTest::addColumn<int>("width"); // twips, as designed

        QTest::newRow("Label1") << u"CÓMO CITAR EN EL CUERPO DEL TRABAJO"_s << int(Title) << 480 << 6015;
        QTest::newRow("Label2") << u"Un trabajo, por un autor:"_s << int(Group) << 1080 << 2175;
        QTest::newRow("Label3") << u"Bolaños (1994) sostiene que..."_s << int(Example) << 1440 << 6015;
        QTest::newRow("Label5") << u"En un estudio reciente (Bolaños, 1994)..."_s << int(Example) << 1800 << 6015;
        QTest::newRow("Label6") << u"Se ha sugerido (Bolaños) que... [cuando se cita la misma obra en el mismo párrafo]"_s
                                << int(Example) << 2160 << 6015;
        QTest::newRow("Label4") << u"Un trabajo, por varios autores (hasta cinco):"_s << int(Group) << 2640 << 3615;
        QTest::newRow("Label7") << u"Méndez, Pacheco y Rosen (1997) afirman..."_s << int(Example) << 3000 << 6015;
        QTest::newRow("Label8") << u"Méndez et al. (1997) creen que... [siguientes citas]"_s << int(Example) << 3360
                                << 6015;
        QTest::newRow("Label9") << u"Obras sin autor:"_s << int(Group) << 3840 << 3735;
        QTest::newRow("Label10") << u"(\"La hipertensión\", 1998) [los artículos van entre comillas]"_s << int(Example)
                                 << 4200 << 6015;
        QTest::newRow("Label11")
            << u"(Historia de América Central, 1999) [libros y revistas van en cursiva o subrayados]"_s << int(Example)
            << 4560 << 6015;
        QTest::newRow("Label12") << u"Páginas específicas de una obra:"_s << int(Group) << 5040 << 3735;
        // The trailing blank belongs to the text; textDetails checks it as a length of 31.
        QTest::newRow("Label13") << u"(Ponce y Cortés, 1988, p. 301) "_s << int(Example) << 5400 << 6015;
        QTest::newRow("Label14") << u"(Oe, 1999, Cap. 3)"_s << int(Example) << 5760 << 6015;
    }

    // Each line: its text, font, place and box, read-only, on the caption-text colour.
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, top);
        QFETCH(int, width);

        QWidget* guide = choose();
        QVERIFY(guide);
        // The data tag, for example "Label13", is the label's objectName.
        auto* label = guide->findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        const QFont font = label->font();
        QCOMPARE(font.pointSizeF(), kind == Title ? 12.0 : 8.25);
        QCOMPARE(font.bold(), kind != Example);
        QVERIFY(!font.italic() && !font.underline());
        QCOMPARE(QFontInfo(font).family(), QFontInfo(toolkit::systemFont()).family());
        // The mask drops the vertical alignment bits, so only left or centre is compared.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, kind == Title ? Qt::AlignHCenter : Qt::AlignLeft);

        // The design's place; the box may only be wider or taller, so the text fits.
        const QRect designed = toolkit::pixels(QRect(kind == Group ? 240 : 600, top, width, 255));
        QCOMPARE(label->pos(), designed.topLeft());
        QVERIFY(label->width() >= designed.width());
        QVERIFY(label->height() >= designed.height());
        // These checks measure the rendered text, so a larger system font may widen or heighten
        // the box but must not clip it.
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), "the line is cut off at the right");
        QVERIFY2(label->fontMetrics().height() <= label->height(), "the line is cut off at the bottom");
        // The widened box must still lie inside the guide.
        QVERIFY(label->x() + label->width() <= guide->width());

        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // No bit of either flag may be set, so the user can neither edit the text nor select it
        // with the keyboard.
        QVERIFY(!(label->textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard)));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), toolkit::colour(toolkit::SystemColour::CaptionText));
    }

    // The details that are easy to "correct" by mistake.
    void textDetails()
    {
        QWidget* guide = choose();
        const QString label10 = guide->findChild<QLabel*>(u"Label10"_s)->text();
        // Exactly two straight double quotes, the pair around the article's title.
        QCOMPARE(label10.count(u'"'), 2);
        QVERIFY(label10.contains(u"\"La hipertensión\""_s));
        const QString label13 = guide->findChild<QLabel*>(u"Label13"_s)->text();
        QCOMPARE(label13.size(), 31);
        QVERIFY(label13.endsWith(u") "_s));
        for (const QLabel* label : guide->findChildren<QLabel*>()) {
            QVERIFY2(!label->text().contains(u'…'), qPrintable(label->objectName())); // three full stops, never …
            // Typographic quotes and guillemets are refused as well; only the straight " may
            // appear.
            for (QChar quote : {u'“', u'”', u'«', u'»'})
                QVERIFY2(!label->text().contains(quote), qPrintable(label->objectName()));
        }
    }

    // Fourteen labels and nothing else: nothing to type into, nothing to press.
    void onlyLabels()
    {
        QWidget* guide = choose();
        // Fourteen, one for each row of lines_data.
        QCOMPARE(guide->findChildren<QLabel*>().size(), 14);
        QVERIFY(guide->findChildren<QLineEdit*>().isEmpty());
        QVERIFY(guide->findChildren<QPlainTextEdit*>().isEmpty());
        QVERIFY(guide->findChildren<QAbstractButton*>().isEmpty());
    }

    // A child of the frame at normal size, white, with its caption and icon, listed in
    // the window list.
    void window()
    {
        QWidget* guide = choose();
        QMdiSubWindow* sub = subWindowOf(guide);
        QVERIFY(sub);
        QCOMPARE(area()->activeSubWindow(), sub);
        QVERIFY(!sub->isMaximized());
        QCOMPARE(sub->windowTitle(), caption);
        QVERIFY(!sub->windowIcon().isNull());
        // The designed size, 7080 by 6915 twips, converted to pixels.
        QCOMPARE(guide->size(), QSize(toolkit::pixels(7080), toolkit::pixels(6915)));
        // The visible region equals the whole rectangle only if neither the child window nor the
        // area clips any part of it.
        QCOMPARE(guide->visibleRegion().boundingRect(), guide->rect()); // opens large enough to show all of it
        QVERIFY(guide->autoFillBackground());
        QCOMPARE(guide->palette().color(QPalette::Window), QColor(Qt::white));

        QMenu* windows = frame->findChild<QMenu*>(u"mnuWindow"_s);
        // Emitted by hand so the list is built as it is when the menu opens, without showing the
        // menu.
        Q_EMIT windows->aboutToShow();
        // Numbered 1 because the guide is the only child window open in this test.
        QCOMPARE(windows->actions().constLast()->text(), u"&1 "_s + caption);
    }

    // Chosen again, the same guide comes to the front; closed, it is built afresh.
    void singleInstance()
    {
        // A guarded pointer, so that once the closed guide is deleted the pointer reads null.
        QPointer<QWidget> guide = choose();
        // Shown straight from the registry, so that no menu entry takes part.
        frame->registry().show(u"frmTipica"_s); // another child in front
        QVERIFY(area()->activeSubWindow() != subWindowOf(guide));
        // The same widget comes back; nothing is built a second time.
        QCOMPARE(choose(), guide.data());
        QCOMPARE(area()->activeSubWindow(), subWindowOf(guide));
        int guides = 0;
        for (QMdiSubWindow* sub : area()->subWindowList())
            guides += sub->windowTitle() == caption;
        QCOMPARE(guides, 1);

        subWindowOf(guide)->close();
        // Deletion is deferred, so the test waits until the guarded pointer becomes null.
        QTRY_VERIFY(!guide);
        QWidget* again = choose();
        QVERIFY(again);
        // The rebuilt guide again has all fourteen lines, down to the last one.
        QCOMPARE(again->findChildren<QLabel*>().size(), 14);
        QCOMPARE(again->findChild<QLabel*>(u"Label14"_s)->text(), u"(Oe, 1999, Cap. 3)"_s);
    }
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
