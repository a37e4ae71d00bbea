// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tools a distribution checks a package with, on what the install_staged fixture
// installed and packaged, and on the sources: each function is a CTest test of its own
// (tests/CMakeLists.txt), so that a run can leave one out by name (ctest -E).
#include "install/staged.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace staged;

class TestCheckers : public QObject {
    Q_OBJECT

    // Fails at once, naming the package to install, where a tool is missing.
    static void need(const QString& tool)
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QFAIL(qPrintable(u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(tool)));
    }

    static void checks(const QString& tool, const QStringList& args)
    {
        need(tool);
        const Run check = run(tool, args);
        QVERIFY2(check.ok, qPrintable(check.all()));
    }

private Q_SLOTS:
    // The launcher, as desktop-file-validate reads it.
    void desktopFile() { checks(u"desktop-file-validate"_s, {installed(staged::desktopFile)}); }

    // The AppStream entry, as appstreamcli reads it, pedantic and offline. Where the
    // package carries the lintian override for a missing homepage (AppStream 1.0 asks
    // for one, and the project has none yet), that one issue is an information here too,
    // by its name; every other still fails.
    void appStream()
    {
        QStringList args{u"validate"_s, u"--no-net"_s, u"--pedantic"_s};
        if (QFileInfo::exists(installed(lintianOverrides)))
            args << u"--override=url-homepage-missing=info"_s;
        checks(u"appstreamcli"_s, args << installed(metainfo));
    }

    // The manual pages, as man renders them: not a warning.
    void manPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("English") << installed(u"share/man/man1/citandro.1.gz"_s);
        QTest::newRow("Spanish") << installed(u"share/man/es/man1/citandro.1.gz"_s);
    }

    void manPages()
    {
        QFETCH(QString, page);
        need(u"man"_s);
        const Run check = run(u"man"_s, {u"--warnings"_s, u"-l"_s, page});
        QVERIFY2(check.ok, qPrintable(check.all()));
        QVERIFY2(check.errors.isEmpty(), qPrintable(check.errors));
        // Else man-db reads a page under es/ as Latin-1 and drops its accents.
        QVERIFY(readText(page).startsWith(u"'\\\" -*- coding: UTF-8 -*-\n"_s));
    }

    // The licence of every source file, as reuse reads it.
    void reuse() { checks(u"reuse"_s, {u"--root"_s, QStringLiteral(SOURCE_DIR), u"lint"_s}); }

    // The package, as lintian reads it: no error and no warning; an information only
    // where the package's overrides say why.
    void lintian()
    {
        need(u"lintian"_s);
        const QString deb = package();
        QVERIFY2(!deb.isEmpty(), "no package: run the test with its fixture, install_staged");
        const Run lint = run(u"lintian"_s, {u"--info"_s, deb});
        QVERIFY2(lint.ok, qPrintable(lint.all())); // lintian itself ran to its end
        const QRegularExpression errorOrWarning(u"^[EW]: "_s, QRegularExpression::MultilineOption);
        QVERIFY2(!lint.output.contains(errorOrWarning), qPrintable(lint.output));
    }
};

QTEST_GUILESS_MAIN(TestCheckers)
#include "test_checkers.moc"
