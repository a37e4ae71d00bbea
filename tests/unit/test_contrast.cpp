// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readability rule for the coloured texts (red notes, dark blue captions): WCAG
// contrast, the design colours kept where they read as designed, and otherwise the
// nearest tone of the same hue that reaches 4.5:1.
#include "toolkit/contrast.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QColor red(255, 0, 0);      // &H000000FF&, the notes
const QColor darkBlue(0, 0, 192); // &H00C00000&, the section captions
} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rule_data()
    {
        QTest::addColumn<QColor>("design");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("designContrast"); // WCAG, two decimals
        QTest::addColumn<bool>("kept");

        const QColor lightDefault(0xef, 0xef, 0xef); // Qt's default window colour
        const QColor fusionDark(0x35, 0x35, 0x35);   // the dark palette Fusion users set
        const QColor darker(0x4b, 0x4b, 0x4b);       // a grey "darker" scheme
        const QColor lightGrey(0xb4, 0xb4, 0xb4);    // light, yet too close to the red
        const QColor cream(0xff, 0xff, 0xcc);
        const QColor navy(0x00, 0x00, 0x80);
        // The design wins on its own light background, although the red reaches only 3.48:1.
        QTest::newRow("red, light default") << red << lightDefault << 3.48 << true;
        QTest::newRow("blue, light default") << darkBlue << lightDefault << 10.37 << true;
        QTest::newRow("red, white (high contrast)") << red << QColor(Qt::white) << 4.00 << true;
        QTest::newRow("blue, white (high contrast)") << darkBlue << QColor(Qt::white) << 11.92 << true;
        QTest::newRow("red, cream") << red << cream << 3.89 << true;
        QTest::newRow("red, light grey") << red << lightGrey << 1.93 << false;
        QTest::newRow("blue, light grey") << darkBlue << lightGrey << 5.75 << true;
        QTest::newRow("red, Fusion dark") << red << fusionDark << 3.07 << false;
        QTest::newRow("blue, Fusion dark") << darkBlue << fusionDark << 1.03 << false;
        QTest::newRow("blue, darker grey") << darkBlue << darker << 1.37 << false;
        QTest::newRow("red, black (high contrast)") << red << QColor(Qt::black) << 5.25 << true;
        QTest::newRow("blue, black (high contrast)") << darkBlue << QColor(Qt::black) << 1.76 << false;
        QTest::newRow("red, navy") << red << navy << 4.00 << false; // dark: 4.5 or more
        QTest::newRow("blue, navy") << darkBlue << navy << 1.34 << false;
    }

    void rule()
    {
        QFETCH(QColor, design);
        QFETCH(QColor, background);
        QFETCH(double, designContrast);
        QFETCH(bool, kept);

        QCOMPARE(std::round(toolkit::contrast(design, background) * 100) / 100, designContrast);
        const QColor shown = toolkit::readableOn(design, background);
        if (kept) {
            QCOMPARE(shown, design);
            return;
        }
        const qreal reached = toolkit::contrast(shown, background);
        QVERIFY2(reached >= toolkit::readableContrast, qPrintable(u"%1:1"_s.arg(reached)));
        QVERIFY2(reached < toolkit::readableContrast + 0.25, qPrintable(u"%1:1, darker or lighter than it needs"_s.arg(reached)));
        QCOMPARE(shown.hsvHue(), design.hsvHue()); // the same hue, lighter or darker
        QCOMPARE(toolkit::luminance(shown) > toolkit::luminance(design), !toolkit::isLight(background));
    }

    void contrastIsSymmetricAndBounded()
    {
        QCOMPARE(toolkit::contrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(toolkit::contrast(Qt::white, Qt::black), 21.0);
        QCOMPARE(toolkit::contrast(red, red), 1.0);
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "test_contrast.moc"
