// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input and long use through the real windows: every text is composed exactly as
// it was pasted, nothing is cut, and windows that close leave nothing behind.
#include "references/apa7.h"
#include "references/catalogue.h"
#include "references/compose.h"
#include "references/resultbox.h"
#include "frametest.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "shell/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

#include <functional>

#include <malloc.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A megabyte: half of it words, half one run without a blank, which the result box
// must wrap and clear without laying it out at word boundaries.
QString megabyte()
{
    const QString word = u"palabra "_s;
    return word.repeated((1 << 19) / word.size()) + QString(1 << 19, u'x');
}

// Pastes through the clipboard, as a user does, replacing the field's text.
void paste(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Resident memory in KiB, once the C library has handed back what it holds free.
qint64 residentKiB()
{
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

using testing::click;
using testing::settle;

} // namespace

class TestRobustness : public FrameTest {
    Q_OBJECT

private Q_SLOTS:
    // Each field gets the row's text with its own number in front, so a field that
    // lands in the wrong place, or twice, shows.
    void badInputComposesExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a megabyte in every field") << megabyte();
        QTest::newRow("beyond Latin-1") << u"😀 שלום عربى e\u0301 Ñandú 中文"_s;
        QTest::newRow("control characters and line breaks") << u"a\nb\r\nc\td\u0001e\u007f\u0000f"_s;
        QTest::newRow("markup and ampersands") << u"<b>x</b> &amp; & <i>y</i> <br>"_s;
        QTest::newRow("leading and trailing blanks") << u"   x   "_s;
    }

    void badInputComposesExactly() { composesExactly(references::Norm::Apa5); }

    // The same in the 7th edition: only the blanks at a field's two ends go.
    void badInputComposesExactlyInTheApa7_data() { badInputComposesExactly_data(); }
    void badInputComposesExactlyInTheApa7() { composesExactly(references::Norm::Apa7); }

private:
    void composesExactly(references::Norm norm)
    {
        QFETCH(QString, text);
        frame->setNorm(norm);
        for (const references::Kind& kind : references::catalogue(norm)) {
            QWidget* window = frame->registry().show(kind.window);
            QHash<QString, QString> typed;
            for (qsizetype i = 0; i < kind.fields.size(); ++i) {
                const QString value = QString::number(i) + u':' + text;
                auto* box = window->findChild<QLineEdit*>(kind.fields[i].name);
                paste(box, value);
                QCOMPARE(box->text().size(), value.size());
                typed.insert(kind.fields[i].name, value);
            }
            click(window, u"cmdResultado"_s);
            click(window, u"cmdCopiar"_s);
            QVERIFY2(QApplication::clipboard()->text() == references::composeReference(kind, typed).text,
                     qPrintable(kind.window));
            click(window, u"cmdBorrar"_s);
            for (const QLineEdit* box : window->findChildren<QLineEdit*>())
                QVERIFY(box->text().isEmpty());
            click(window, u"cmdSalir"_s);
            settle();
        }
    }

private Q_SLOTS:
    // Open, fill, compose, copy and close every window the menus open, many times,
    // arranging in between: nothing stays behind once the windows are closed, neither
    // widgets nor memory.
    void longUseLeavesNothingBehind() { longUse(false); }

    // The same, switching the norm each round while the windows are open, so that each
    // is built again with what was typed in it.
    void longUseAcrossNormsLeavesNothingBehind() { longUse(true); }

private:
    void longUse(bool switching)
    {
        QList<const shell::MenuEntry*> shows;
        for (const shell::MenuEntry& e : shell::menuTable())
            if (e.action == shell::MenuAction::Show && frame->registry().knows(e.target))
                shows.append(&e);

        auto cycle = [&](int round) {
            for (const shell::MenuEntry* e : shows) {
                menuAction(e->name)->trigger();
                QWidget* window = frame->registry().find(e->target);
                QVERIFY(window);
                for (QLineEdit* box : window->findChildren<QLineEdit*>())
                    box->setText(u"texto %1"_s.arg(round));
                if (auto* compose = window->findChild<QPushButton*>(u"cmdResultado"_s)) {
                    compose->click();
                    window->findChild<QPushButton*>(u"cmdCopiar"_s)->click();
                }
            }
            if (switching)
                menuAction(round % 2 ? u"mnuApa7"_s : u"mnuApa5"_s)->trigger();
            menuAction(round % 2 ? u"mnuTile"_s : u"mnuCascade"_s)->trigger();
            // The children with their close boxes, the dialogs (top-level windows) likewise.
            frame->mdiArea()->closeAllSubWindows();
            for (const shell::MenuEntry* e : shows)
                if (QWidget* window = frame->registry().find(e->target))
                    window->close();
            settle();
        };

        constexpr int warmUp = 20; // caches, fonts, style objects
        for (int round = 0; round < warmUp; ++round)
            cycle(round);
        const qsizetype widgets = QApplication::allWidgets().size();
        const qint64 warm = residentKiB();
        for (int round = warmUp; round < warmUp + 200; ++round) {
            cycle(round);
            QCOMPARE(QApplication::allWidgets().size(), widgets);
        }
        for (const shell::MenuEntry* e : shows)
            QVERIFY(!frame->registry().find(e->target));
        // Measured: 12 MiB more after these 5,200 openings while each opening left its
        // icons' pixmaps behind, under 0.1 MiB since. AddressSanitizer keeps freed memory
        // in quarantine and its own records, so its build does not measure.
#ifndef __SANITIZE_ADDRESS__
        constexpr qint64 allowanceKiB = 1024;
        const qint64 growth = residentKiB() - warm;
        QVERIFY2(growth <= allowanceKiB, qPrintable(u"resident memory grew by %1 KiB"_s.arg(growth)));
#else
        Q_UNUSED(warm);
#endif
    }

};

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
