// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro as a distribution ships it: what `cmake --install` puts where, the launcher,
// the AppStream entry and the manual pages as their checkers read them, the licence
// of every source file, and the Debian package that `cpack -G DEB` makes, as lintian
// reads it.
#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString appId = u"io.github.citandro.citandro"_s;
const QString metainfo = u"share/metainfo/%1.metainfo.xml"_s.arg(appId);
const QString desktopFile = u"share/applications/%1.desktop"_s.arg(appId);
const QString changelog = u"share/doc/citandro/changelog.gz"_s;

struct Run {
    bool ok;
    QString output; // standard output
    QString errors; // standard error
    QString all() const { return output + errors; }
};

Run run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(180000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString readText(const QString& file)
{
    if (file.endsWith(u".gz"_s))
        return run(u"gzip"_s, {u"-dc"_s, file}).output;
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;
    QTemporaryDir packaging;
    QString package; // the .deb

    QString installed(const QString& path) const { return prefix.filePath(path); }

    // An installed text file, decompressed if it is gzip'd as Debian wants.
    QString text(const QString& path) const { return readText(installed(path)); }

    // The launcher's keys, from its [Desktop Entry] group.
    QHash<QString, QString> desktopEntry() const
    {
        QHash<QString, QString> keys;
        for (const QString& line : text(desktopFile).split(u'\n'))
            if (const qsizetype eq = line.indexOf(u'='); eq > 0)
                keys.insert(line.left(eq), line.mid(eq + 1));
        return keys;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char* tool : {"desktop-file-validate", "appstreamcli", "dpkg-deb", "dpkg-shlibdeps",
                                 "dpkg-parsechangelog", "lintian", "reuse", "man", "gzip"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(qPrintable(u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(QString::fromLatin1(tool))));

        const Run install = run(QStringLiteral(CMAKE_COMMAND),
                                {u"--install"_s, QStringLiteral(BUILD_DIR), u"--prefix"_s, prefix.path()});
        QVERIFY2(install.ok, qPrintable(install.all()));

        const Run cpack = run(QStringLiteral(CPACK_COMMAND), {u"-G"_s, u"DEB"_s, u"--config"_s,
                                                             QStringLiteral(BUILD_DIR) + u"/CPackConfig.cmake"_s,
                                                             u"-B"_s, packaging.path()});
        QVERIFY2(cpack.ok, qPrintable(cpack.all()));
        const QStringList debs = QDir(packaging.path()).entryList({u"*.deb"_s}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        package = packaging.filePath(debs.first());
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("iconSize"); // 0 for a file that is not a picture of fixed size
        QTest::newRow("program") << u"bin/citandro"_s << 0;
        QTest::newRow("launcher") << desktopFile << 0;
        QTest::newRow("AppStream") << metainfo << 0;
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("icon %d", size) << u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(appId) << size;
        QTest::newRow("icon, scalable") << u"share/icons/hicolor/scalable/apps/%1.svg"_s.arg(appId) << 0;
        QTest::newRow("manual page") << u"share/man/man1/citandro.1.gz"_s << 0;
        QTest::newRow("manual page, in Spanish") << u"share/man/es/man1/citandro.1.gz"_s << 0;
        QTest::newRow("copyright") << u"share/doc/citandro/copyright"_s << 0;
        QTest::newRow("changelog") << changelog << 0;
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
        QTest::newRow("Comment") << u"Comment"_s << u"Write bibliographic references after the APA norms, in Spanish"_s;
        QTest::newRow("Comment, in Spanish")
            << u"Comment[es]"_s << u"Guía para la elaboración de referencias bibliográficas según las normas de la APA"_s;
        QTest::newRow("Keywords") << u"Keywords"_s << u"APA;references;bibliography;citations;quotes;"_s;
        QTest::newRow("Keywords, in Spanish") << u"Keywords[es]"_s << u"APA;referencias;bibliografía;citas;citar;"_s;
        QTest::newRow("Exec") << u"Exec"_s << u"citandro"_s;
        QTest::newRow("Icon, named after the ID") << u"Icon"_s << appId;
        QTest::newRow("Categories") << u"Categories"_s << u"Education;"_s;
        QTest::newRow("StartupWMClass, the windows' class") << u"StartupWMClass"_s << u"Citandro"_s;
    }

    void launcher()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(desktopEntry().value(key), value);
    }

    // Each checker finds nothing to say: an empty standard error, for man.
    void checkers_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("launcher") << u"desktop-file-validate"_s << QStringList{installed(desktopFile)};
        QTest::newRow("AppStream") << u"appstreamcli"_s
                                   << QStringList{u"validate"_s, u"--no-net"_s, u"--pedantic"_s, installed(metainfo)};
        for (const QString& page : {u"man1"_s, u"es/man1"_s})
            QTest::addRow("manual page %s", qPrintable(page))
                << u"man"_s << QStringList{u"--warnings"_s, u"-l"_s, installed(u"share/man/%1/citandro.1.gz"_s.arg(page))};
        QTest::newRow("licence of every source file")
            << u"reuse"_s << QStringList{u"--root"_s, QStringLiteral(SOURCE_DIR), u"lint"_s};
    }

    void checkers()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        const Run check = run(tool, args);
        QVERIFY2(check.ok, qPrintable(check.all()));
        if (tool == u"man"_s) {
            QVERIFY2(check.errors.isEmpty(), qPrintable(check.errors));
            // Else man-db reads a page under es/ as Latin-1 and drops its accents.
            QVERIFY(readText(args.last()).startsWith(u"'\\\" -*- coding: UTF-8 -*-\n"_s));
        }
    }

    // No error and no warning; an information only where the package's overrides say why.
    void lintian()
    {
        const Run lint = run(u"lintian"_s, {u"--info"_s, package});
        QVERIFY2(lint.ok, qPrintable(lint.all())); // lintian itself ran to its end
        const QRegularExpression errorOrWarning(u"^[EW]: "_s, QRegularExpression::MultilineOption);
        QVERIFY2(!lint.output.contains(errorOrWarning), qPrintable(lint.output));
    }

    // What a software centre, a menu or a packager reads names no made-up domain.
    void noPlaceholders_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : {desktopFile, metainfo, u"share/man/man1/citandro.1.gz"_s,
                                    u"share/man/es/man1/citandro.1.gz"_s, u"share/doc/citandro/copyright"_s, changelog})
            QTest::newRow(qPrintable(path)) << path;
        QTest::newRow("package control") << QString();
    }

    void noPlaceholders()
    {
        QFETCH(QString, path);
        const QString content = path.isEmpty() ? run(u"dpkg-deb"_s, {u"--field"_s, package}).output : text(path);
        QVERIFY(!content.isEmpty());
        const QRegularExpression placeholder(u"\\bexample\\.[a-z]+"_s);
        QVERIFY2(!content.contains(placeholder), qPrintable(placeholder.match(content).captured()));
    }

    // The AppStream entry: the real licences, this release, the launcher it belongs to,
    // both languages.
    void appStream_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<bool>("present");
        QTest::newRow("ID") << u"<id>%1</id>"_s.arg(appId) << true;
        QTest::newRow("metadata licence") << u"<metadata_license>CC0-1.0</metadata_license>"_s << true;
        QTest::newRow("project licence") << u"<project_license>GPL-3.0-or-later</project_license>"_s << true;
        QTest::newRow("release") << u"<release version=\"1.1.28\" date=\"2026-12-13\"/>"_s << true;
        QTest::newRow("launchable") << u"<launchable type=\"desktop-id\">%1.desktop</launchable>"_s.arg(appId) << true;
        QTest::newRow("binary") << u"<binary>citandro</binary>"_s << true;
        QTest::newRow("content rating") << u"<content_rating type=\"oars-1.1\"/>"_s << true;
        QTest::newRow("name") << u"<name>Citandro</name>"_s << true;
        QTest::newRow("summary")
            << u"<summary>Write bibliographic references after the APA norms, in Spanish</summary>"_s << true;
        QTest::newRow("summary, in Spanish")
            << u"<summary xml:lang=\"es\">Guía para la elaboración de referencias bibliográficas</summary>"_s << true;
        QTest::newRow("description, in Spanish") << u"<p xml:lang=\"es\">"_s << true;
        QTest::newRow("developer") << u"<name>The Citandro developers</name>"_s << true;
        QTest::newRow("no address the project cannot back") << u"<url"_s << false;
    }

    void appStream()
    {
        QFETCH(QString, fragment);
        QFETCH(bool, present);
        QCOMPARE(text(metainfo).contains(fragment), present);
    }

    // The changelog, as dpkg reads it: this version, this release's date.
    void changelogEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("Source") << u"Source"_s << u"citandro"_s;
        QTest::newRow("Version") << u"Version"_s << u"1.1.28"_s;
        QTest::newRow("Date") << u"Date"_s << u"Sun, 13 Dec 2026 00:00:00 +0000"_s;
    }

    void changelogEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        const Run parsed = run(u"dpkg-parsechangelog"_s, {u"-l-"_s, u"-S"_s, field}, text(changelog).toUtf8());
        QVERIFY2(parsed.ok, qPrintable(parsed.all()));
        QCOMPARE(parsed.output.trimmed(), value);
    }

    void section()
    {
        QCOMPARE(run(u"dpkg-deb"_s, {u"--field"_s, package, u"Section"_s}).output.trimmed(), u"education"_s);
    }

    // The package depends on the system's Qt, as dpkg-shlibdeps found it: the packages
    // that hold the Qt libraries here (Debian 13 names Qt Core libqt6core6t64, for its
    // 64-bit time), and on what the program uses without linking it.
    void dependencies_data()
    {
        QTest::addColumn<QString>("dependency"); // a package's name, or a whole clause with its alternatives
        for (const char* library : {"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6"}) {
            const QString path = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + u'/' + QString::fromLatin1(library);
            const Run owner = run(u"dpkg-query"_s, {u"--search"_s, path}); // "libqt6gui6:amd64: /usr/lib/..."
            QTest::newRow(library) << (owner.ok ? owner.output.section(u':', 0, 0) : u"(no package holds %1)"_s.arg(path));
        }
        for (const char* name : {"qt6-qpa-plugins", "qt6-translations-l10n"})
            QTest::newRow(name) << QString::fromLatin1(name);
        // Liberation Sans 2: its name from Debian 13 on, or on Debian 12.
        QTest::newRow("fonts-liberation2") << u"fonts-liberation (>= 1:2) | fonts-liberation2"_s;
    }

    void dependencies()
    {
        QFETCH(QString, dependency);
        const Run depends = run(u"dpkg-deb"_s, {u"--field"_s, package, u"Depends"_s});
        QVERIFY(depends.ok);
        QStringList names;
        for (const QString& d : depends.output.split(u',', Qt::SkipEmptyParts))
            names << d.trimmed() << d.trimmed().section(u' ', 0, 0);
        QVERIFY2(names.contains(dependency), qPrintable(depends.output));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
