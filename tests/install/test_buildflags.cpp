// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flags a Release build compiles and links the program with, as CMake configures
// them in a scratch folder: Debian's own (dpkg-buildflags) where the builder gives none,
// the builder's own where it gives some, and the configure output says which. One
// folder, configured again for each row, as a builder changes its mind.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// One scratch build folder serves every row, so CMake's cache keeps whatever a previous row set
// unless a later row gives it again.
class TestBuildFlags : public QObject {
    Q_OBJECT

    QTemporaryDir build;

private Q_SLOTS:
    void initTestCase()
    {
        // Without dpkg-buildflags there are no Debian flags to expect, so every row is skipped.
        if (QStandardPaths::findExecutable(u"dpkg-buildflags"_s).isEmpty())
            QSKIP("dpkg-buildflags is not here: not a Debian system, CMake's own flags stay");
    }

    void releaseFlags_data()
    {
        // Each column is a list of whole flags or lines; an empty list asks nothing of that kind.
        QTest::addColumn<QStringList>("given");    // what the builder passes to cmake
        QTest::addColumn<QStringList>("compiled"); // found in the program's compile flags
        QTest::addColumn<QStringList>("linked");   // found in its link command
        QTest::addColumn<QStringList>("absent");   // found in neither
        QTest::addColumn<QStringList>("said");     // lines of the configure output
        const QStringList debianCompile{u"-O2"_s, u"-fstack-protector-strong"_s, u"-D_FORTIFY_SOURCE=2"_s,
                                        u"-DNDEBUG"_s};
        const QStringList debianLink{u"-Wl,-z,relro"_s, u"-Wl,-z,now"_s};
        // With nothing given, Debian's flags replace CMake's defaults, so the -O3 that CMake's
        // default release flags carry must not appear.
        QTest::newRow("none given: Debian's")
            << QStringList{} << debianCompile << debianLink << QStringList{u"-O3"_s}
            << QStringList{u"CMAKE_CXX_FLAGS_RELEASE: Debian's (dpkg-buildflags)"_s,
                           u"CMAKE_EXE_LINKER_FLAGS_RELEASE: Debian's (dpkg-buildflags)"_s};
        // The builder's own values are kept whole, so Debian's hardening flags must be absent from
        // both compile and link.
        QTest::newRow("the builder's own, kept")
            << QStringList{u"-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG -DBUILDERS_OWN"_s,
                           u"-DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Wl,--as-needed"_s}
            << QStringList{u"-O1"_s, u"-DBUILDERS_OWN"_s} << QStringList{u"-Wl,--as-needed"_s}
            << QStringList{u"-fstack-protector-strong"_s, u"-Wl,-z,relro"_s}
            << QStringList{u"CMAKE_CXX_FLAGS_RELEASE: the builder's own"_s,
                           u"CMAKE_EXE_LINKER_FLAGS_RELEASE: the builder's own"_s};
        // The linker value is passed empty rather than left out: leaving it out would keep the
        // previous row's -Wl,--as-needed in the cache, and an empty value must count as not given,
        // so Debian's link flags return.
        QTest::newRow("compiler flags given, linker flags not")
            << QStringList{u"-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DBUILDERS_OWN"_s, u"-DCMAKE_EXE_LINKER_FLAGS_RELEASE="_s}
            << QStringList{u"-DBUILDERS_OWN"_s} << debianLink << QStringList{u"-fstack-protector-strong"_s}
            << QStringList{u"CMAKE_CXX_FLAGS_RELEASE: the builder's own"_s,
                           u"CMAKE_EXE_LINKER_FLAGS_RELEASE: Debian's (dpkg-buildflags)"_s};
    }

    void releaseFlags()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, compiled);
        QFETCH(QStringList, linked);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, said);

        QProcess cmake;
        // Both channels go into one stream, so the configure report is found whichever channel it
        // comes on, and a failure shows all of it.
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // The Makefile generator writes flags.make and link.txt, the two files read below.
        cmake.start(QStringLiteral(CMAKE_COMMAND), QStringList{u"-S"_s, QStringLiteral(SOURCE_DIR), u"-B"_s, build.path(),
                                                               u"-G"_s, u"Unix Makefiles"_s,
                                                               u"-DCMAKE_BUILD_TYPE=Release"_s, u"-DBUILD_TESTING=OFF"_s}
                                                       + given);
        // Three minutes at most; a configure that has not finished by then fails the row.
        QVERIFY(cmake.waitForFinished(180000));
        const QString output = QString::fromLocal8Bit(cmake.readAll());
        QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, qPrintable(output));

        const auto read = [&](const QString& file) {
            QFile f(build.filePath(u"CMakeFiles/citandro.dir/"_s + file));
            return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
        };
        // Splitting on blanks makes contains match whole flags: -O1 matches the token -O1 but not
        // -O10.
        const QStringList compile = read(u"flags.make"_s).split(QRegularExpression(u"\\s+"_s));
        const QStringList link = read(u"link.txt"_s).split(QRegularExpression(u"\\s+"_s));
        QVERIFY(!compile.isEmpty() && !link.isEmpty());
        for (const QString& flag : std::as_const(compiled))
            QVERIFY2(compile.contains(flag), qPrintable(flag));
        for (const QString& flag : std::as_const(linked))
            QVERIFY2(link.contains(flag), qPrintable(flag));
        for (const QString& flag : std::as_const(absent))
            QVERIFY2(!compile.contains(flag) && !link.contains(flag), qPrintable(flag));
        // Each expected line is searched for anywhere in the output, and a miss prints the line
        // with the whole output.
        for (const QString& line : std::as_const(said))
            QVERIFY2(output.contains(line), qPrintable(line + u"\n---\n"_s + output));
    }
};

// Only CMake is run, so no GUI application is created.
QTEST_GUILESS_MAIN(TestBuildFlags)
#include "test_buildflags.moc"
