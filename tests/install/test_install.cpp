// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro as a desktop application: what `cmake --install` puts where, the launcher
// and the AppStream description as their validators read them, and the Debian
// package that `cpack -G DEB` makes.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString metainfo = u"share/metainfo/org.example.citandro.metainfo.xml"_s;
const QString desktopFile = u"share/applications/citandro.desktop"_s;

struct Run {
    bool ok;
    QString output;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForFinished(120000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAll())};
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;
    QTemporaryDir packaging;
    QString package; // the .deb

    QString installed(const QString& path) const { return prefix.filePath(path); }

    // The launcher's keys, from its [Desktop Entry] group.
    QHash<QString, QString> desktopEntry() const
    {
        QFile file(installed(desktopFile));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QHash<QString, QString> keys;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (const qsizetype eq = line.indexOf(u'='); eq > 0)
                keys.insert(line.left(eq), line.mid(eq + 1));
        return keys;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char* tool : {"desktop-file-validate", "appstreamcli", "dpkg-deb", "dpkg-shlibdeps"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(qPrintable(u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(QString::fromLatin1(tool))));

        const Run install = run(QStringLiteral(CMAKE_COMMAND),
                                {u"--install"_s, QStringLiteral(BUILD_DIR), u"--prefix"_s, prefix.path()});
        QVERIFY2(install.ok, qPrintable(install.output));

        const Run cpack = run(QStringLiteral(CPACK_COMMAND), {u"-G"_s, u"DEB"_s, u"--config"_s,
                                                             QStringLiteral(BUILD_DIR) + u"/CPackConfig.cmake"_s,
                                                             u"-B"_s, packaging.path()});
        QVERIFY2(cpack.ok, qPrintable(cpack.output));
        const QStringList debs = QDir(packaging.path()).entryList({u"*.deb"_s}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        package = packaging.filePath(debs.first());
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("iconSize"); // 0 for a file that is not an icon
        QTest::newRow("program") << u"bin/citandro"_s << 0;
        QTest::newRow("launcher") << desktopFile << 0;
        QTest::newRow("AppStream") << metainfo << 0;
        for (int size : {16, 32, 48})
            QTest::addRow("icon %d", size) << u"share/icons/hicolor/%1x%1/apps/citandro.png"_s.arg(size) << size;
    }

    // Installed where the desktop finds them, and in the package at the same places.
    void files()
    {
        QFETCH(QString, path);
        QFETCH(int, iconSize);
        QVERIFY2(QFileInfo::exists(installed(path)), qPrintable(path));
        if (path.startsWith(u"bin/"_s))
            QVERIFY(QFileInfo(installed(path)).isExecutable());
        if (iconSize)
            QCOMPARE(QImage(installed(path)).size(), QSize(iconSize, iconSize));

        const Run contents = run(u"dpkg-deb"_s, {u"--contents"_s, package});
        QVERIFY(contents.ok);
        QVERIFY2(contents.output.contains(u" ./usr/"_s + path + u'\n'), qPrintable(contents.output));
    }

    void launcher_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Type") << u"Type"_s << u"Application"_s;
        QTest::newRow("Name") << u"Name"_s << u"Citandro"_s;
        QTest::newRow("Comment, in Spanish") << u"Comment"_s
                                             << u"Guía para la elaboración de referencias bibliográficas según las "
                                                u"normas de la APA"_s;
        QTest::newRow("Exec") << u"Exec"_s << u"citandro"_s;
        QTest::newRow("Icon") << u"Icon"_s << u"citandro"_s;
        QTest::newRow("Categories") << u"Categories"_s << u"Education;"_s;
    }

    void launcher()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(desktopEntry().value(key), value);
    }

    void validators_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("launcher") << u"desktop-file-validate"_s << QStringList{installed(desktopFile)};
        QTest::newRow("AppStream") << u"appstreamcli"_s
                                   << QStringList{u"validate"_s, u"--no-net"_s, u"--pedantic"_s, installed(metainfo)};
    }

    void validators()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        const Run check = run(tool, args);
        QVERIFY2(check.ok, qPrintable(check.output));
    }

    // The AppStream entry names this release and the launcher that is installed.
    void appStream_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::newRow("release") << u"<release version=\"1.1.28\" date=\"2002-02-28\"/>"_s;
        QTest::newRow("launchable") << u"<launchable type=\"desktop-id\">citandro.desktop</launchable>"_s;
        QTest::newRow("binary") << u"<binary>citandro</binary>"_s;
        QTest::newRow("content rating") << u"<content_rating type=\"oars-1.1\"/>"_s;
        QTest::newRow("name") << u"<name>Citandro</name>"_s;
        QTest::newRow("summary, in Spanish") << u"<summary>Guía para la elaboración de referencias bibliográficas</summary>"_s;
    }

    void appStream()
    {
        QFETCH(QString, fragment);
        QFile file(installed(metainfo));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(fragment));
    }

    // The package depends on the system's Qt, as dpkg-shlibdeps found it, and on what
    // the program uses without linking it.
    void dependencies_data()
    {
        QTest::addColumn<QString>("dependency");
        for (const char* name : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins", "fonts-liberation2",
                                 "qt6-translations-l10n"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void dependencies()
    {
        QFETCH(QString, dependency);
        const Run depends = run(u"dpkg-deb"_s, {u"--field"_s, package, u"Depends"_s});
        QVERIFY(depends.ok);
        QStringList names;
        for (const QString& d : depends.output.split(u',', Qt::SkipEmptyParts))
            names << d.trimmed().section(u' ', 0, 0);
        QVERIFY2(names.contains(dependency), qPrintable(depends.output));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
