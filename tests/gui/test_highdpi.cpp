// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A high-DPI screen: 1920 x 1080 pixels at scale factor 2, which leaves 960 x 540
// device-independent pixels, less than the frame's design asks for. The frame opens
// inside the screen, the windows keep their design sizes and scroll inside it, and
// the cover picture is drawn from its image of twice the size.
#include "frametest.h"
#include "toolkit/units.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

class TestHighDpi : public FrameTest {
    Q_OBJECT

private Q_SLOTS:
    void screenIsScaled()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        QCOMPARE(screen->geometry().size(), QSize(960, 540));
    }

    void frameFitsTheScreen()
    {
        const QRect available = frame->screen()->availableGeometry();
        QVERIFY2(available.contains(frame->frameGeometry()),
                 qPrintable(u"frame %1 x %2 on %3 x %4"_s.arg(frame->frameGeometry().width())
                                .arg(frame->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    }

    // The tallest entry window, at normal size and maximized: its design size, scrolled.
    void windowsKeepTheirDesignSize()
    {
        chooseEntry(u"mnuReimpresa"_s); // opens maximized
        QWidget* w = frame->registry().find(u"frmReimpreso"_s);
        QVERIFY(w);
        const QSize design(toolkit::pixels(7080), toolkit::pixels(8595));
        QVERIFY(w->width() >= design.width()); // a maximized window may grow, never shrink
        QCOMPARE(w->height(), design.height());
        auto* scroller = qobject_cast<QScrollArea*>(w->parentWidget()->parentWidget());
        QVERIFY(scroller);
        QVERIFY(scroller->viewport()->height() < design.height()); // the frame is smaller...
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);     // ...so it scrolls
        frame->mdiArea()->activeSubWindow()->showNormal();
        QCOMPARE(w->size(), design);
    }

    void coverIsSharp()
    {
        frame->registry().show(u"frmSplash"_s);
        auto* logo = frame->findChild<QLabel*>(u"picLogo"_s);
        QVERIFY(logo);
        const QPixmap cover = logo->pixmap();
        QCOMPARE(cover.devicePixelRatio(), 2.0);
        QCOMPARE(cover.width(), 242); // device pixels: drawn from cover@2x.png, not enlarged
        QCOMPARE(qRound(cover.deviceIndependentSize().width()), 121); // the place it has at scale 1
    }

    // Moved to a screen of another scale factor (a laptop's own and an external monitor),
    // the cover is drawn again for that screen: as sharp as it can be, never blurred
    // or too small. The external monitor here has scale factor 1.
    void coverFollowsTheScreen()
    {
        frame->registry().show(u"frmSplash"_s);
        auto* logo = frame->findChild<QLabel*>(u"picLogo"_s);
        QVERIFY(logo);
        QScreen* builtin = QGuiApplication::primaryScreen();
        QScreen* external = QGuiApplication::screens().last();
        QCOMPARE(external->name(), u"external"_s);
        QCOMPARE(external->devicePixelRatio(), 1.0);
        for (QScreen* screen : {external, builtin}) {
            frame->setScreen(screen);
            QCoreApplication::processEvents();
            // The ratio the frame is painted at on that screen, and the cover's widget with it.
            QCOMPARE(frame->windowHandle()->devicePixelRatio(), screen->devicePixelRatio());
            QCOMPARE(logo->devicePixelRatio(), screen->devicePixelRatio());
            const QPixmap cover = logo->pixmap();
            QCOMPARE(cover.devicePixelRatio(), screen->devicePixelRatio());
            QCOMPARE(cover.width(), qRound(121 * screen->devicePixelRatio()));
        }
    }
};

// The screens are set up before the application starts: a virtual 1920 x 1080 screen on
// the offscreen platform, with frame margins as a window manager adds them, and beside
// it an external one of the same size. Each has its own scale factor, by name, as a user
// sets them: 2 for the built-in screen, 1 for the external one. (A screen given a pixel
// ratio of its own in the platform's file, with one scale factor for all, is not one: its
// windows keep the ratio of the scale factor, and on Qt 6.8 its widgets too.) The platform
// adds the screens in the order of their names, the first the primary screen.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(u"screen.json"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": true, "screens": [{"name": "builtin", "x": 0, "y": 0,
        "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "external", "x": 1920, "y": 0, "width": 1920, "height": 1080,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "builtin=2;external=1");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_highdpi.moc"
