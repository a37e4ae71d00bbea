// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on Wayland, as GNOME and KDE Plasma run it with qt6-wayland: on a
// headless weston with no X server at all. Without X there is no xdotool or xclip:
// a pyatspi script (atspi_drive.py) uses the program through the accessibility bus
// alone, as an assistive tool does: it opens the help dialogs, fills in and composes
// every kind, and ends the program by Archivo > Salir.
#include "references/catalogue.h"
#include "accessibilitybus.h"
#include "desktop.h"
#include "expected.h"
#include "examples.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The help dialogs and the titles they show.
const QList<std::pair<QString, QString>> dialogs = {
    {expected::about.window, expected::about.title},
    {expected::advertencias.window, expected::advertencias.title},
    {expected::creditos.window, expected::creditos.title},
};

// An example's values in the order of the window's fields, empty where it gives none.
QStringList fieldValues(const QString& window, const QString& input)
{
    const QHash<QString, QString> values = examples::valuesOf(input);
    QStringList ordered;
    for (const references::Field& field : references::findKind(window)->fields)
        ordered << values.value(field.name);
    return ordered;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

    VirtualDesktop desktop;
    QJsonObject seen; // what the script saw

    // Left in the build folder for a person to look at.
    QString screenshotFile() const { return QDir::current().absoluteFilePath(u"wayland-screenshot.png"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = accessibilitybus::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString notStarted = desktop.startWayland();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        QJsonArray dialogRequests;
        for (const auto& [window, title] : dialogs)
            dialogRequests.append(accessibilitybus::windowToOpen(window, title));
        QJsonArray kinds;
        for (const examples::Example& example : examples::kinds()) {
            const references::Kind& kind = *references::findKind(example.window);
            QJsonObject open = accessibilitybus::windowToOpen(kind.window, kind.caption);
            open.insert(u"values"_s, QJsonArray::fromStringList(fieldValues(example.window, example.input)));
            kinds.append(open);
        }
        const QJsonObject request{{u"dialogs"_s, dialogRequests},
                                  {u"kinds"_s, kinds},
                                  {u"screenshot"_s, screenshotFile()}};
        QString failure;
        // About half a minute on an idle machine; minutes on a busy one.
        seen = accessibilitybus::run(QStringLiteral(ATSPI_DRIVE_SCRIPT), desktop.environment(), request, &failure,
                                     480000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase()
    {
        desktop.stop();
    }

    // The frame, named after the maximized cover page, the only window inside it.
    void frameAndCoverPage()
    {
        QCOMPARE(seen.value(u"frame"_s).toString(), expected::cover);
        QCOMPARE(seen.value(u"inFrame"_s).toArray(), QJsonArray{u"Portada"_s});
    }

    // Each help dialog a top-level window of the program beside the frame, never
    // inside it, all three open at once; "OK" closes each.
    void helpDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        for (const auto& [window, title] : dialogs)
            QTest::newRow(qPrintable(window)) << window << title;
    }

    void helpDialogs()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        const QJsonObject dialog = seen.value(u"dialogs"_s).toObject().value(window).toObject();
        QVERIFY2(!dialog.isEmpty(), "never showed on the bus");
        const QJsonArray topLevel = dialog.value(u"topLevel"_s).toArray();
        // The About dialog's name adds its version to its title, for screen readers.
        const bool shown = std::any_of(topLevel.begin(), topLevel.end(), [&](const QJsonValue& name) {
            return name.toString() == title || name.toString().startsWith(title + u", "_s);
        });
        QVERIFY2(shown, QJsonDocument(topLevel).toJson(QJsonDocument::Compact).constData());
        QVERIFY2(topLevel.contains(expected::cover), "the frame went");
        QVERIFY(!dialog.value(u"inFrame"_s).toBool());
        QCOMPARE(dialog.value(u"buttons"_s).toArray(), QJsonArray{u"OK"_s});
        QVERIFY2(dialog.value(u"closed"_s).toBool(), "OK left it open");
    }

    // Every kind reached from its menu entry, its fields set through the bus (accented
    // letters included), "Resultado" pressed: the result box holds the reference exactly.
    void everyKindComposes_data()
    {
        examples::addRows(examples::kinds());
    }

    void everyKindComposes()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QJsonObject kind = seen.value(u"kinds"_s).toObject().value(window).toObject();
        QVERIFY2(!kind.isEmpty(), "the window never showed on the bus");
        QCOMPARE(kind.value(u"fields"_s).toVariant().toStringList(), fieldValues(window, input));
        QCOMPARE(kind.value(u"result"_s).toString(), expected);
    }

    // Archivo > Salir ends the program at once with status 0, without a word on its
    // standard error (not even from Qt's Wayland plugin).
    void salirEndsTheProgram()
    {
        QVERIFY2(seen.contains(u"exitStatus"_s), "the program did not end");
        QCOMPARE(seen.value(u"exitStatus"_s).toInt(-1), 0);
        QCOMPARE(seen.value(u"stderr"_s).toString(), QString());
    }

    // Closing the frame leaves an open dialog, and the program goes on until that last
    // window is closed too: the help dialogs' own test of it, run on this compositor.
    // Meanwhile the compositor is told that the dialog belongs to the frame (read from
    // Qt's side of the Wayland conversation): a transient of the frame's window.
    void closingTheFrameLeavesADialog()
    {
        QProcess test;
        QProcessEnvironment environment = desktop.environment();
        environment.insert(u"WAYLAND_DEBUG"_s, u"client"_s);
        test.setProcessEnvironment(environment);
        test.start(QStringLiteral(HELPDIALOGS_TEST), {u"closingTheFrameLeavesADialog"_s});
        const bool finished = test.waitForFinished(60000);
        if (!finished)
            VirtualDesktop::killLeftover(test);
        const QString log = QString::fromLocal8Bit(test.readAllStandardOutput());
        QVERIFY2(finished && test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0, qPrintable(log));
        QVERIFY2(log.contains(u"PASS   : TestHelpDialogs::closingTheFrameLeavesADialog()"_s), qPrintable(log));

        // libwayland writes an object as interface@id up to 1.22, interface#id from 1.23 on.
        const QString conversation = QString::fromLocal8Bit(test.readAllStandardError());
        const auto titled = [&](const QString& title) { // the first window given that title
            const QString request = QRegularExpression::escape(u".set_title(\""_s + title + u"\")"_s);
            return QRegularExpression(u"xdg_toplevel[@#](\\d+)"_s + request).match(conversation).captured(1);
        };
        const QString dialog = titled(expected::aboutTitle);
        const QString frame = titled(expected::cover);
        QVERIFY2(!dialog.isEmpty() && !frame.isEmpty(), "the dialog or the frame never had its title");
        const QRegularExpression transient(
            u"xdg_toplevel[@#]%1\\.set_parent\\(xdg_toplevel[@#]%2\\)"_s.arg(dialog, frame));
        QVERIFY2(conversation.contains(transient), "the dialog is not the frame's transient");
    }

    // What the compositor showed with the three dialogs open: the frame and the
    // dialogs drawn by the program itself (the Wayland plugin's own title bars).
    void screenshot()
    {
        QImage shot(screenshotFile());
        QVERIFY2(!shot.isNull(), "weston-screenshooter took no picture");
        QCOMPARE(shot.size(), QSize(1024, 768));
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
