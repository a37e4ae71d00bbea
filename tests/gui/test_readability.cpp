// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The red notes and dark blue captions of the entry windows under the user's palette:
// exactly as designed on the light default, a readable tone of the same hue where the
// background is dark or too close to them, and re-coloured when the palette changes
// while the window is open; the title-bar icons made afresh for a new look.
#include "frametest.h"
#include "references/catalogue.h"
#include "references/layout.h"
#include "toolkit/contrast.h"
#include "toolkit/iconstyle.h"

#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QColor red(255, 0, 0);
const QColor darkBlue(0, 0, 192);

// A palette as a desktop theme gives it: background and text of windows and boxes.
QPalette paletteOf(const QColor& window, const QColor& text, const QColor& base)
{
    QPalette p = QApplication::style()->standardPalette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::ButtonText, text);
    }
    return p;
}

// As a desktop changes it: the windows hear of it from the event loop.
void usePalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

QPalette lightDefault() { return QApplication::style()->standardPalette(); }
QPalette fusionDark() { return paletteOf(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2a, 0x2a, 0x2a)); }
QPalette highContrastDark() { return paletteOf(Qt::black, Qt::white, Qt::black); }
QPalette highContrastLight() { return paletteOf(Qt::white, Qt::black, Qt::white); }
QPalette lightGrey() { return paletteOf(QColor(0xb4, 0xb4, 0xb4), Qt::black, Qt::white); }

// A theme whose title-bar icons follow the colours: its close icon is a square in the
// text colour of the palette it is drawn for, or in a colour of the theme's own.
class PaletteIcons : public QProxyStyle {
public:
    QColor themeColour; // none: the palette's

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_TitleBarCloseButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const QPalette palette = option ? option->palette : widget ? widget->palette() : QApplication::palette();
        QPixmap square(16, 16);
        square.fill(themeColour.isValid() ? themeColour : palette.color(QPalette::WindowText));
        return QIcon(square);
    }
};

QColor colourOf(const QIcon& icon)
{
    return icon.pixmap(16).toImage().pixelColor(8, 8);
}

} // namespace

class TestReadability : public FrameTest {
    Q_OBJECT

    // Every coloured label of the window with its design colour.
    static QList<QPair<QLabel*, QColor>> tinted(QWidget* w)
    {
        const references::Kind& kind = *references::findKind(w->objectName());
        QList<QPair<QLabel*, QColor>> out;
        for (qsizetype i = 0; i < kind.sections.size(); ++i)
            out.append({testing::child<QLabel>(w, references::sectionName(i + 1)), darkBlue});
        for (const references::Note& n : kind.notes)
            out.append({testing::child<QLabel>(w, n.name), red});
        return out;
    }

    // Each coloured text as designed where `kept` says so, else readable in its own hue.
    static void verifyColours(QWidget* w, bool redKept, bool blueKept)
    {
        const QColor background = w->palette().color(QPalette::Window);
        for (const auto& [label, design] : tinted(w)) {
            const QColor shown = label->palette().color(QPalette::WindowText);
            const QString what = label->objectName() + u": "_s + shown.name() + u" on "_s + background.name();
            if (design == red ? redKept : blueKept) {
                QVERIFY2(shown == design, qPrintable(what));
                continue;
            }
            QVERIFY2(shown != design, qPrintable(what));
            QVERIFY2(toolkit::contrast(shown, background) >= 4.5, qPrintable(what));
            QCOMPARE(shown.hsvHue(), design.hsvHue());
        }
    }

private Q_SLOTS:
    void cleanup()
    {
        usePalette(lightDefault());
        FrameTest::cleanup();
    }

    void palettes_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("redKept");
        QTest::addColumn<bool>("blueKept");
        QTest::newRow("light default") << lightDefault() << true << true; // red 3.48:1, the design wins
        QTest::newRow("dark") << fusionDark() << false << false;
        QTest::newRow("high contrast, dark") << highContrastDark() << true << false; // red 5.25:1
        QTest::newRow("high contrast, light") << highContrastLight() << true << true;
        QTest::newRow("light grey") << lightGrey() << false << true;
    }

    // The reprinted book has both captions and a note; the weekly magazine two notes.
    void palettes()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, redKept);
        QFETCH(bool, blueKept);
        usePalette(palette);
        for (const auto& [entry, window] : {std::pair{u"mnuReimpresa"_s, u"frmReimpreso"_s},
                                            std::pair{u"mnuRevistasemanal"_s, u"frmRevsem"_s}}) {
            chooseEntry(entry);
            QWidget* w = frame->registry().find(window);
            QVERIFY(w);
            QCOMPARE(w->palette().color(QPalette::Window), palette.color(QPalette::Window));
            verifyColours(w, redKept, blueKept);
        }
    }

    // A desktop switching to a dark theme and back while a window is open.
    void paletteChangesWhileOpen()
    {
        chooseEntry(u"mnuReimpresa"_s);
        QWidget* w = frame->registry().find(u"frmReimpreso"_s);
        verifyColours(w, true, true);
        usePalette(fusionDark());
        verifyColours(w, false, false);
        usePalette(lightDefault());
        verifyColours(w, true, true);
    }

    // The title-bar icons are made once for each look, the same icon for the same
    // colours, and made afresh when the look changes: a theme whose icons follow the
    // palette shows them in the colours of the moment, after a palette or theme change.
    void titleBarIconsFollowTheLook()
    {
        auto* theme = new PaletteIcons;
        QApplication::setStyle(new toolkit::IconStyle(theme)); // as configured, over that theme
        const auto close = [](const QStyleOption* option = nullptr) {
            return QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton, option);
        };
        usePalette(lightDefault());
        QCOMPARE(colourOf(close()), QColor(Qt::black));
        QCOMPARE(close().cacheKey(), close().cacheKey());

        usePalette(fusionDark());
        QCOMPARE(colourOf(close()), QColor(Qt::white));

        QStyleOption red, alsoRed; // two title bars, each with a palette of its own
        red.palette = paletteOf(Qt::white, Qt::red, Qt::white);
        alsoRed.palette = paletteOf(Qt::white, Qt::red, Qt::white);
        QCOMPARE(colourOf(close(&red)), QColor(Qt::red));
        QCOMPARE(close(&alsoRed).cacheKey(), close(&red).cacheKey());
        QCOMPARE(colourOf(close()), QColor(Qt::white));

        theme->themeColour = Qt::green; // the desktop switches themes: the windows hear of it
        QEvent themeChange(QEvent::ThemeChange);
        QCoreApplication::sendEvent(frame->windowHandle(), &themeChange);
        QCOMPARE(colourOf(close()), QColor(Qt::green));

        QApplication::setStyle(new toolkit::IconStyle);
    }
};

QTEST_MAIN(TestReadability)
#include "test_readability.moc"
