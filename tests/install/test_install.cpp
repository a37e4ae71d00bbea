// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro as a distribution ships it: what `cmake --install` puts where, the launcher,
// the AppStream entry, the changelog, and the Debian package that `cpack -G DEB` makes,
// as the install_staged fixture left them; and the homepage, given or not. The outside
// checkers (appstreamcli, lintian...) read the same files in tests of their own
// (test_checkers.cpp).
#include "expected.h"
#include "install/staged.h"

#include <QImage>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace staged;

class TestInstall : public QObject {
    Q_OBJECT

    QString package; // the .deb

    // An installed text file, decompressed if it is gzip'd as Debian wants.
    static QString text(const QString& path) { return readText(installed(path)); }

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
        for (const char* tool : {"dpkg-deb", "dpkg-parsechangelog", "gzip", "appstreamcli"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(qPrintable(u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(QString::fromLatin1(tool))));
        package = staged::package();
        QVERIFY2(!package.isEmpty(), "no package in " STAGE_DIR "/package: run the test with its fixture, install_staged");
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
        QTest::newRow("release") << u"<release version=\"%1\" date=\"2026-12-13\"/>"_s.arg(expected::release) << true;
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
        // No address but the one the builder gives (CITANDRO_HOMEPAGE), none by default.
        if (QStringLiteral(HOMEPAGE).isEmpty())
            QTest::newRow("no address the project cannot back") << u"<url"_s << false;
        else
            QTest::newRow("homepage") << u"<url type=\"homepage\">%1</url>"_s.arg(QStringLiteral(HOMEPAGE)) << true;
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
        QTest::newRow("Version") << u"Version"_s << expected::release;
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

    // The homepage, given and not, in a build configured afresh for each: the AppStream
    // entry's <url>, the package's Homepage field, and the lintian override that says
    // why there is none, installed exactly where this system's AppStream warns of its
    // absence; the program itself, About box included, is the same either way.
    void homepage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("none (the default)") << QString();
        QTest::newRow("given") << u"https://citandro.invalid/"_s;
    }

    void homepage()
    {
        QFETCH(QString, address);
        QTemporaryDir build;
        const Run cmake = run(QStringLiteral(CMAKE_COMMAND),
                              {u"-S"_s, QStringLiteral(SOURCE_DIR), u"-B"_s, build.path(), u"-G"_s, u"Unix Makefiles"_s,
                               u"-DCMAKE_BUILD_TYPE=Release"_s, u"-DBUILD_TESTING=OFF"_s,
                               u"-DCITANDRO_HOMEPAGE="_s + address});
        QVERIFY2(cmake.ok, qPrintable(cmake.all()));
        const auto generated = [&](const QString& file) { return readText(build.filePath(file)); };

        const QString entry = build.filePath(u"generated/"_s + metainfo.section(u'/', -1));
        const QString url = u"<url type=\"homepage\">%1</url>"_s.arg(address);
        QCOMPARE(readText(entry).contains(u"<url"_s), !address.isEmpty());
        QCOMPARE(readText(entry).contains(url), !address.isEmpty());
        const QString cpack = generated(u"CPackConfig.cmake"_s);
        QCOMPARE(cpack.contains(u"set(CPACK_DEBIAN_PACKAGE_HOMEPAGE \"%1\")"_s.arg(address)), !address.isEmpty());
        QCOMPARE(cpack.contains(u"CPACK_DEBIAN_PACKAGE_HOMEPAGE"_s), !address.isEmpty());

        // AppStream's own verdict on the entry: with a homepage it has nothing to say.
        const Run validate = run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, u"--pedantic"_s, entry});
        if (!address.isEmpty())
            QVERIFY2(validate.ok, qPrintable(validate.all()));
        const bool warned = validate.all().contains(u"url-homepage-missing"_s);
        const bool overridden = generated(u"cmake_install.cmake"_s).contains(u"/lintian/overrides"_s);
        QCOMPARE(overridden, warned);
        QVERIFY(!(overridden && !address.isEmpty()));

        QCOMPARE(generated(u"generated/version.h"_s), readText(QStringLiteral(BUILD_DIR) + u"/generated/version.h"_s));
    }

    // This build's package carries the override exactly where the homepage test says it
    // must, with nothing in it but the one tag, and a comment saying why.
    void lintianOverride()
    {
        const bool shipped = QFileInfo::exists(installed(lintianOverrides));
        const Run contents = run(u"dpkg-deb"_s, {u"--contents"_s, package});
        QCOMPARE(contents.output.contains(u" ./usr/"_s + lintianOverrides + u'\n'), shipped);
        if (!QStringLiteral(HOMEPAGE).isEmpty())
            QVERIFY(!shipped);
        const Run validate = run(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, u"--pedantic"_s, installed(metainfo)});
        QCOMPARE(shipped, validate.all().contains(u"url-homepage-missing"_s));
        if (!shipped)
            return;
        QStringList rules;
        for (const QString& line : text(lintianOverrides).split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u'#'))
                rules << line;
        QCOMPARE(rules, QStringList{u"citandro: appstream-metadata-validation-failed"_s});
        QVERIFY(text(lintianOverrides).contains(u"# Citandro has no web address"_s));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
