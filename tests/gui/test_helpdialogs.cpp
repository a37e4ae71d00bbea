// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three help dialogs of the Ayuda menu: how they are built, their texts and
// lines, the About dialog's load step, and how they open, come to the front and
// close beside the frame.
#include "expected.h"
#include "frametest.h"
#include "toolkit/blankwraplabel.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "toolkit/application.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString creditsText =
    u"Para elaborar este programa se consultaron los siguientes documentos: "
    u"Ashgrove University Library. (2001). Guía de estilo APA (5a. ed.). Consultado en diciembre 12, 2001 en "
    u"http://library.example.org/apa.html; "
    u"Tallbrook University Writing Center. (2000). Citar según la APA. Consultado en enero 8, 2002 en "
    u"http://writing.example.net/apa.html; "
    u"Kestrel Bay University Writing Lab. (s.f.). El estilo APA. Consultado en enero 26, 2002 en "
    u"http://lab.example.com/apa.html; "
    u"Las normas APA en breve. Consultado en febrero 5, 2002 en http://www.example.org/apa/."_s;

QImage image(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestHelpDialogs : public FrameTest {
    Q_OBJECT

    static int openCopies(const QString& name)
    {
        int copies = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            copies += w->objectName() == name && w->isVisible();
        return copies;
    }

    static QStringList dialogs() { return {u"frmAbout"_s, u"frmAdvert"_s, u"frmCreditos"_s}; }
    static void addDialogColumn()
    {
        QTest::addColumn<QString>("dialog");
        for (const QString& d : dialogs())
            QTest::newRow(qPrintable(d)) << d;
    }

private Q_SLOTS:
    void init()
    {
        FrameTest::init();
        frame->registry().show(u"frmSplash"_s); // as the program starts
    }

    void window_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("height"); // twips
        QTest::addColumn<QRect>("ok");   // twips
        QTest::newRow("frmAbout") << u"frmAbout"_s << expected::aboutTitle << 3555 << QRect(4245, 2160, 1260, 345);
        QTest::newRow("frmAdvert") << u"frmAdvert"_s << expected::advertenciasTitle << 3555 << QRect(4080, 2880, 1260, 345);
        QTest::newRow("frmCreditos") << u"frmCreditos"_s << expected::creditosTitle << 4710 << QRect(4080, 4080, 1260, 345);
    }

    // A modeless top-level dialog, not the frame's, of fixed size, with a close box only.
    void window()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(int, height);
        QFETCH(QRect, ok);

        QWidget* w = choose(dialog);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(qobject_cast<QDialog*>(w));
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isWindow());
        QCOMPARE(w->parentWidget(), nullptr);
        QCOMPARE(w->windowHandle()->transientParent(), nullptr); // owned by no window, not even the frame
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(w->testAttribute(Qt::WA_QuitOnClose)); // keeps the program running on its own

        const Qt::WindowFlags flags = w->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QSize size(toolkit::pixels(5730), toolkit::pixels(height));
        QCOMPARE(w->size(), size);
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        QCOMPARE(w->pos(), QPoint(toolkit::pixels(2340), toolkit::pixels(1935)));

        auto* button = w->findChild<QPushButton*>(u"cmdOK"_s);
        QCOMPARE(button->text(), u"OK"_s);
        QVERIFY(button->isDefault());
        QCOMPARE(button->geometry(), toolkit::pixels(ok));

        // The picture box at the top left, sized to its icon picture.
        auto* picture = w->findChild<QLabel*>(u"picIcon"_s);
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(picture->pos(), toolkit::pixels(QRect(240, 240, 540, 540)).topLeft());
        QVERIFY(picture->contentsRect().size() == picture->pixmap().size());
    }

    // Advertencia shows its window icon as its picture; Créditos the frame's icon; About
    // a picture of its own and no window icon.
    void icons()
    {
        const auto picture = [](QWidget* w) { return image(w->findChild<QLabel*>(u"picIcon"_s)->pixmap()); };
        QWidget* advert = choose(u"frmAdvert"_s);
        QCOMPARE(picture(advert), image(advert->windowIcon().pixmap(32)));
        QWidget* creditos = choose(u"frmCreditos"_s);
        QCOMPARE(picture(creditos), image(toolkit::applicationIcon().pixmap(32)));
        QCOMPARE(image(creditos->windowIcon().pixmap(32)), image(frame->windowIcon().pixmap(32)));
        QWidget* about = choose(u"frmAbout"_s);
        QVERIFY(about->windowIcon().isNull());
        QVERIFY(picture(about) != picture(advert) && picture(about) != picture(creditos));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("place"); // twips
        QTest::addColumn<QString>("text");

        const auto row = [](const char* tag, const QString& dialog, const QString& label, QRect place, QString text) {
            QTest::newRow(tag) << dialog << label << place << text;
        };
        const QString about = u"frmAbout"_s, advert = u"frmAdvert"_s, creditos = u"frmCreditos"_s;
        // After the load step: the title and the version line in English, from the toolkit.
        row("about title", about, u"lblTitle"_s, {1440, 240, 3885, 480}, expected::program);
        row("about version", about, u"lblVersion"_s, {1440, 780, 3885, 225}, expected::aboutVersion);
        row("about description", about, u"lblDescription"_s, {1440, 1125, 3885, 690},
            u"Programa para citar referencias bibliográficas, según las normas de la American Psychological "
            u"Association, adaptadas al español."_s);
        row("about citation", about, u"lblDisclaimer"_s, {255, 2160, 3750, 825},
            u"Forma de citarlo: Dorvanek (2002). Citandro. Guía para la elaboración de referencias bibliográficas "
            u"(Versión x.x.xx) [Programa de computación]. Guatemala."_s);
        row("about author", about, u"Label1"_s, {240, 3120, 5295, 255},
            u"Información sobre el autor: http://www.example.org/dorvanek"_s);
        row("advert warning", advert, u"Label1"_s, {1560, 240, 3735, 1095},
            u"Este programa no tiene la pretensión de ser una guía oficial. Es, simplemente, la adaptación del autor "
            u"de las normas de la APA a la lengua española, según su entender. Cualquier sugerencia, por favor "
            u"enviarla a sugerencias@example.org."_s);
        row("advert empty", advert, u"Label2"_s, {1560, 1560, 3855, 855}, u""_s);
        row("advert more", advert, u"lblDisclaimer"_s, {255, 2880, 3270, 465},
            u"Para más información, consultar la página https://apastyle.apa.org/"_s);
        row("credits title", creditos, u"lblTitle"_s, {2880, 240, 3885, 240}, u"CRÉDITOS"_s);
        row("credits text", creditos, u"lblDescription"_s, {1440, 720, 3885, 2730}, creditsText);
    }

    // Every text exact, plain, in the default face, wrapped at its box, nothing cut off.
    void labels()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, label);
        QFETCH(QRect, place);
        QFETCH(QString, text);

        QWidget* w = choose(dialog);
        auto* l = w->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QVERIFY(l->wordWrap());
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(l->font(), QApplication::font()); // no font of its own
        QCOMPARE(QFontInfo(l->font()).family(), QFontInfo(toolkit::systemFont()).family());
        QCOMPARE(l->font().pointSizeF(), 8.25);

        const QRect designed = toolkit::pixels(place);
        QCOMPARE(l->pos(), designed.topLeft());
        QCOMPARE(l->width(), designed.width());
        QVERIFY(l->height() >= designed.height()); // it may only grow to hold its lines
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(), "the text is cut off at the bottom");
    }

    // No control lies on another one, and the ones that grew stayed inside the dialog.
    void nothingOverlaps_data() { addDialogColumn(); }
    void nothingOverlaps()
    {
        QFETCH(QString, dialog);
        QWidget* w = choose(dialog);
        QWidgetList controls;
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QLabel*>(c) || !static_cast<QLabel*>(c)->text().isEmpty() || c->objectName() == u"picIcon"_s)
                controls << c;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY2(controls[i]->geometry().bottom() < w->height(), qPrintable(controls[i]->objectName()));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + u" / "_s + controls[j]->objectName()));
        }
    }

    void lines_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("x");   // twips, a point along the line
        QTest::addColumn<int>("top"); // twips
        QTest::addColumn<QColor>("first"); // the colour of the line's first row of pixels
        QTest::addColumn<QColor>("below"); // and of the row under it

        const QColor grey(0x80, 0x80, 0x80), white(Qt::white), darkGrey(0x40, 0x40, 0x40);
        const QColor windowText = toolkit::colour(toolkit::SystemColour::WindowText);
        const QColor face = QApplication::palette().color(QPalette::Window);
        // The etched separators: a grey row over a white one.
        QTest::newRow("about separator") << u"frmAbout"_s << 2800 << 2040 << grey << white;
        QTest::newRow("about separator, grey end") << u"frmAbout"_s << 5675 << 2040 << grey << face;
        QTest::newRow("advert separator") << u"frmAdvert"_s << 2800 << 2640 << grey << white;
        QTest::newRow("credits separator") << u"frmCreditos"_s << 2800 << 0 << grey << white;
        QTest::newRow("credits under title") << u"frmCreditos"_s << 3000 << 480 << windowText << face;
        QTest::newRow("credits under text") << u"frmCreditos"_s << 3000 << 3840 << darkGrey << face;
    }

    void lines()
    {
        QFETCH(QString, dialog);
        QFETCH(int, x);
        QFETCH(int, top);
        QFETCH(QColor, first);
        QFETCH(QColor, below);

        QWidget* w = choose(dialog);
        const QImage drawn = w->grab().toImage();
        const QPoint at(toolkit::pixels(x), toolkit::pixels(top));
        QCOMPARE(drawn.pixelColor(at), first);
        QCOMPARE(drawn.pixelColor(at + QPoint(0, 1)), below);
    }

    // The load step runs each time the dialog is built: the same three texts every
    // time, heard as the dialog opens, and the citation line keeps its "x.x.xx".
    void aboutLoadStep()
    {
        for (int round = 0; round < 2; ++round) {
            QPointer<QWidget> about = choose(u"frmAbout"_s);
            QCOMPARE(about->windowTitle(), expected::aboutTitle);
            QCOMPARE(about->findChild<QLabel*>(u"lblVersion"_s)->text(), expected::aboutVersion);
            QCOMPARE(about->findChild<QLabel*>(u"lblTitle"_s)->text(), expected::program);
            QVERIFY(about->findChild<QLabel*>(u"lblDisclaimer"_s)->text().contains(u"(Versión x.x.xx)"_s));
            // A screen reader says the dialog's name when it opens, and of its labels only
            // those of three words or more (Orca): the name carries the title and the version.
            QCOMPARE(QAccessible::queryAccessibleInterface(about)->text(QAccessible::Name),
                     expected::aboutTitle + u", "_s + expected::aboutVersion);
            about->findChild<QPushButton*>(u"cmdOK"_s)->click();
            QTRY_VERIFY(!about);
        }
    }

    // All three open together beside the frame, which stays usable; none of them is
    // ever listed among the frame's windows.
    void openTogether()
    {
        for (const QString& d : dialogs())
            QVERIFY(choose(d));
        for (const QString& d : dialogs())
            QCOMPARE(openCopies(d), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        frame->registry().show(u"frmTipica"_s);
        frame->registry().show(u"frmCuerpo"_s);
        QMenu* windows = frame->findChild<QMenu*>(u"mnuWindow"_s);
        Q_EMIT windows->aboutToShow();
        QStringList listed;
        for (QAction* a : windows->actions())
            listed << a->text();
        QCOMPARE(listed, (QStringList{u"&Cascada"_s, u"&Apiladas"_s, u"&1 Portada"_s, u"&2 Entrada típica"_s,
                                      u"&3 Cómo citar en el cuerpo del trabajo"_s}));
    }

    // Lines break at blanks, never after the "/" of a web address that fits on a line;
    // the text itself stays as it is.
    void wrapsAtBlanksOnly_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("label");
        QTest::newRow("about author") << u"frmAbout"_s << u"Label1"_s;
        QTest::newRow("advert warning") << u"frmAdvert"_s << u"Label1"_s;
        QTest::newRow("advert more") << u"frmAdvert"_s << u"lblDisclaimer"_s;
        QTest::newRow("credits text") << u"frmCreditos"_s << u"lblDescription"_s;
    }

    void wrapsAtBlanksOnly()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, label);
        auto* l = choose(dialog)->findChild<toolkit::BlankWrapLabel*>(label);
        QVERIFY(l);
        const QStringList lines = l->shownLines(l->contentsRect().width());
        QCOMPARE(lines.join(QString()), l->text());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith(u' '), qPrintable(lines[i] + u" | "_s + lines[i + 1]));
        const QStringList words = l->text().split(u' ');
        for (const QString& word : words)
            if (word.contains(u'/') || word.contains(u'@'))
                QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(word); }),
                         qPrintable(word));
        QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), l->text());
    }

    // An address longer than the whole line is broken, there and only there.
    void addressLongerThanALine()
    {
        toolkit::BlankWrapLabel l;
        const QString address = u"http://library.example.org/"_s + QString(60, u'x') + u"/apa.html"_s;
        l.setText(u"Consultado en "_s + address + u" y fin."_s);
        const int width = l.fontMetrics().horizontalAdvance(address) / 2;
        const QStringList lines = l.shownLines(width);
        QCOMPARE(lines.join(QString()), l.text());
        QCOMPARE(lines.first(), u"Consultado en "_s);
        QVERIFY(lines.size() >= 4); // the address takes two lines at least
        for (const QString& line : lines)
            QVERIFY2(l.fontMetrics().horizontalAdvance(line.trimmed()) <= width, qPrintable(line));
        QVERIFY(lines.last().endsWith(u"y fin."_s));
    }

    // Closing the frame leaves an open dialog, and the program goes on until that last
    // window is closed too. (Runs the application's own event loop: keep it last.)
    void closingTheFrameLeavesADialog()
    {
        QPointer<QWidget> about = choose(u"frmAbout"_s);
        bool dialogOutlivedFrame = false;
        QTimer::singleShot(0, frame, &QWidget::close);
        QTimer::singleShot(100, about, [&] {
            dialogOutlivedFrame = !frame && about->isVisible();
            about->findChild<QPushButton*>(u"cmdOK"_s)->click();
        });
        QTimer watchdog; // the program should have ended by then
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(dialogOutlivedFrame);
        QVERIFY(!about);
    }
};

QTEST_MAIN(TestHelpDialogs)
#include "test_helpdialogs.moc"
