// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows installer under Wine, run silently as an administrator of a lab runs it:
// it puts the program in the user's own programs folder, a Start-menu entry that starts
// it, and the entry of the installed-apps list; the uninstaller, run as that entry says,
// takes every file, folder and registry key away again.
#include "e2e/desktop.h"
#include "expected.h"
#include "e2e/menuroute.h"
#include "toolkit/application.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString uninstallKey = u"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Citandro"_s;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInstaller : public QObject {
    Q_OBJECT

    VirtualDesktop desktop;
    QSet<QString> filesBefore; // every file and folder of the prefix's drive C:
    QSet<QString> keysBefore;  // every key of HKEY_CURRENT_USER
    QString installDir;        // as Windows names it

    QString driveC() const { return QStringLiteral(CITANDRO_WINE_PREFIX) + u"/drive_c"_s; }
    QString wine(const QStringList& args, int timeoutMs = 300000) const
    {
        return desktop.tool(u"wine"_s, args, timeoutMs);
    }
    QString variable(const QString& name) const { return wine({u"cmd"_s, u"/c"_s, u"echo"_s, u'%' + name + u'%'}); }
    QString unixPath(const QString& windowsPath) const
    {
        return desktop.tool(u"winepath"_s, {u"-u"_s, windowsPath}, 300000);
    }

    QSet<QString> files() const
    {
        QSet<QString> paths;
        QDirIterator it(driveC(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.insert(it.next().mid(driveC().size()));
        return paths;
    }
    QSet<QString> registryKeys() const
    {
        const QString file = QStringLiteral(CITANDRO_WINE_PREFIX) + u"/hkcu.reg"_s;
        wine({u"reg"_s, u"export"_s, u"HKCU"_s, desktop.tool(u"winepath"_s, {u"-w"_s, file}, 300000), u"/y"_s});
        QFile exported(file);
        if (!exported.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(exported.readAll().constData()),
                                                exported.size() / 2);
        exported.remove();
        // Not counted: the keys Wine itself makes as programs run, and the folder key of
        // the installed-apps list, which Windows has whether or not anything is listed.
        static const QStringList wines{u"[HKEY_CURRENT_USER\\Software\\Wine\\"_s, u"[HKEY_CURRENT_USER\\Console"_s};
        const QString appsList = u"[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]"_s;
        QSet<QString> keys;
        for (const QString& line : text.split(u"\r\n"_s))
            if (line.startsWith(u'[') && line != appsList
                && std::none_of(wines.begin(), wines.end(), [&](const QString& w) { return line.startsWith(w); }))
                keys.insert(line);
        return keys;
    }
    // The values of the uninstall key, as `reg query` prints them; empty if it is gone.
    QHash<QString, QString> uninstallEntry() const
    {
        QHash<QString, QString> values;
        static const QRegularExpression row(u"^\\s+(\\S+)\\s+REG_\\w+\\s+(.*)$"_s);
        for (const QString& line : wine({u"reg"_s, u"query"_s, uninstallKey}).split(u'\n'))
            if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
                values.insert(m.captured(1), m.captured(2).trimmed());
        return values;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString failure = desktop.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        filesBefore = files();
        keysBefore = registryKeys();
        QVERIFY(!filesBefore.isEmpty());
        QVERIFY(!keysBefore.isEmpty());
        QVERIFY2(uninstallEntry().isEmpty(), "Citandro is installed already");
    }

    void cleanupTestCase() { desktop.stop(); }

    // /S installs without a question, for this user only: the program, identical to the
    // one built, and its uninstaller in %LOCALAPPDATA%\Programs\Citandro; nothing outside
    // the user's profile.
    void silentInstall()
    {
        QProcess setup;
        setup.setProcessEnvironment(desktop.environment());
        setup.start(u"wine"_s, {QStringLiteral(INSTALLER), u"/S"_s});
        QVERIFY(setup.waitForFinished(180000));
        QCOMPARE(setup.exitCode(), 0);

        installDir = variable(u"LOCALAPPDATA"_s) + u"\\Programs\\Citandro"_s;
        const QString dir = unixPath(installDir);
        QCOMPARE(contents(dir + u"/citandro.exe"_s), contents(QStringLiteral(CITANDRO_EXECUTABLE)));
        QVERIFY(QFile::exists(dir + u"/uninstall.exe"_s));
        const QString profile = u"/users/"_s;
        for (const QString& path : files() - filesBefore)
            QVERIFY2(path.startsWith(profile), qPrintable(path));
    }

    // The entry of Windows' installed-apps list.
    void registered_data()
    {
        QTest::addColumn<QString>("value"); // %1 stands for the installation folder
        QTest::newRow("DisplayName") << u"Citandro"_s;
        QTest::newRow("DisplayVersion") << toolkit::versionText();
        QTest::newRow("Publisher") << u"The Citandro developers"_s;
        QTest::newRow("DisplayIcon") << u"%1\\citandro.exe,0"_s;
        QTest::newRow("InstallLocation") << u"%1"_s;
        QTest::newRow("UninstallString") << u"\"%1\\uninstall.exe\""_s;
        QTest::newRow("QuietUninstallString") << u"\"%1\\uninstall.exe\" /S"_s;
    }

    void registered()
    {
        QFETCH(QString, value);
        QCOMPARE(uninstallEntry().value(QString::fromLatin1(QTest::currentDataTag())), value.replace(u"%1"_s, installDir));
    }

    // "Citandro" in the user's Start menu, with the program's icon, starts the program.
    void startMenuEntry()
    {
        const QString link = unixPath(variable(u"APPDATA"_s) + u"\\Microsoft\\Windows\\Start Menu\\Programs\\Citandro.lnk"_s);
        const QByteArray bytes = contents(link);
        QVERIFY2(!bytes.isEmpty(), qPrintable(link));
        const QString target = installDir + u"\\citandro.exe"_s;
        // The target in the link's location block (ANSI), the icon in its strings (UTF-16).
        QVERIFY(bytes.contains(target.toLatin1()));
        QVERIFY(bytes.contains(QByteArray(reinterpret_cast<const char*>(target.utf16()), target.size() * 2)));

        wine({u"start"_s, u"/unix"_s, link});
        const QString frame = desktop.frameWindow();
        QVERIFY2(!frame.isEmpty(), "the program never appeared");
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::cover, 20000);
        desktop.focus(frame);
        desktop.menu(menuroute::route(u"mnuSalir"_s));
        QTRY_VERIFY_WITH_TIMEOUT(desktop.window(expected::exactly(expected::cover)).isEmpty(), 60000);
    }

    // The uninstaller, started as the installed-apps list starts it quietly, leaves the
    // prefix as it found it: no file, folder, shortcut or registry key.
    void silentUninstall()
    {
        const QString quiet = uninstallEntry().value(u"QuietUninstallString"_s);
        const QRegularExpressionMatch command = QRegularExpression(u"^\"([^\"]+)\" (.*)$"_s).match(quiet);
        QVERIFY2(command.hasMatch(), qPrintable(quiet));
        QProcess uninstall;
        uninstall.setProcessEnvironment(desktop.environment());
        uninstall.start(u"wine"_s, {command.captured(1), command.captured(2)});
        QVERIFY(uninstall.waitForFinished(180000));
        QCOMPARE(uninstall.exitCode(), 0);

        // It finishes from a copy of itself in the temporary folder, removed after it ends.
        QTRY_COMPARE_WITH_TIMEOUT(files() - filesBefore, QSet<QString>(), 60000);
        QCOMPARE(filesBefore - files(), QSet<QString>());
        QVERIFY(uninstallEntry().isEmpty());
        QCOMPARE(registryKeys() - keysBefore, QSet<QString>());
    }
};

QTEST_GUILESS_MAIN(TestInstaller)
#include "test_installer.moc"
