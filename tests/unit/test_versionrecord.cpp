// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows version record of citandro.exe, as the build generates it: compiled
// with the MinGW resource compiler, then read back, the fixed part from the compiled
// bytes and the strings from the compiler's own decompilation; and the icon it carries.
// Built a second time with EXECUTABLE naming a built citandro.exe, it reads the record
// and the icon out of the program.
#include "expected.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

class TestVersionRecord : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QByteArray compiled;  // the .res
    QString decompiled;   // windres's .rc text of the .res

    // Runs the resource compiler; false, with its complaint shown, if it failed.
    static bool windres(const QStringList& args, QByteArray* output = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(WINDRES), args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning("%s", p.readAllStandardError().constData());
            return false;
        }
        if (output)
            *output = p.readAllStandardOutput();
        return true;
    }

    // One DWORD of VS_FIXEDFILEINFO, counted from its signature.
    quint32 fixed(int index) const
    {
        const qsizetype at = compiled.indexOf(QByteArray::fromHex("bd04effe"));
        if (at < 0 || at + 4 * (index + 1) > compiled.size())
            return 0xFFFFFFFF;
        return qFromLittleEndian<quint32>(compiled.constData() + at + 4 * index);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString res = dir.filePath(u"citandro.res"_s);
        if (const QString exe = QStringLiteral(EXECUTABLE); !exe.isEmpty()) {
            QVERIFY(windres({u"-J"_s, u"coff"_s, u"-i"_s, exe, u"-O"_s, u"res"_s, u"-o"_s, res}));
        } else {
            // The record includes no header, so the host's C preprocessor serves windres.
            QVERIFY(windres({u"--preprocessor="_s + QStringLiteral(PREPROCESSOR), u"--preprocessor-arg=-E"_s,
                             u"--preprocessor-arg=-xc"_s, u"--preprocessor-arg=-DRC_INVOKED"_s, u"-i"_s,
                             QStringLiteral(VERSION_RECORD), u"-O"_s, u"res"_s, u"-o"_s, res}));
        }
        QFile file(res);
        QVERIFY(file.open(QIODevice::ReadOnly));
        compiled = file.readAll();
        QByteArray text;
        QVERIFY(windres({u"-i"_s, res, u"-O"_s, u"rc"_s}, &text));
        decompiled = QString::fromUtf8(text);
        QVERIFY(decompiled.contains(u"VERSIONINFO"_s));
    }

    void versions_data()
    {
        QTest::addColumn<int>("index"); // of the most significant DWORD
        QTest::addColumn<QString>("version");
        QTest::newRow("file version") << 2 << expected::version;
        QTest::newRow("product version") << 4 << expected::version;
    }

    void versions()
    {
        QFETCH(int, index);
        QFETCH(QString, version);
        const quint32 high = fixed(index), low = fixed(index + 1);
        QCOMPARE(u"%1.%2.%3.%4"_s.arg(high >> 16).arg(high & 0xFFFF).arg(low >> 16).arg(low & 0xFFFF), version);
    }

    void fixedFields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("value");
        QTest::newRow("no file flags") << 7 << 0x0u;
        QTest::newRow("operating system: 32-bit Windows (VOS__WINDOWS32)") << 8 << 0x4u;
        QTest::newRow("file type: application (VFT_APP)") << 9 << 0x1u;
    }

    void fixedFields()
    {
        QFETCH(int, index);
        QFETCH(quint32, value);
        QCOMPARE(fixed(index), value);
    }

    void strings_data()
    {
        QTest::addColumn<QString>("value"); // empty: present with a text of its own
        QTest::newRow("Comments") << u"Programa tutorial"_s;
        QTest::newRow("FileDescription") << u"Autoejecutable"_s;
        QTest::newRow("ProductName") << expected::program;
        QTest::newRow("FileVersion") << u"1.01.0028"_s;
        QTest::newRow("ProductVersion") << u"1.01.0028"_s;
        QTest::newRow("InternalName") << u"citandro"_s;
        QTest::newRow("OriginalFilename") << u"citandro.exe"_s;
        QTest::newRow("CompanyName") << QString();
        QTest::newRow("LegalCopyright") << QString();
    }

    void strings()
    {
        QFETCH(QString, value);
        const QString key = QString::fromLatin1(QTest::currentDataTag());
        const QRegularExpression pattern(u"VALUE \"%1\", \"([^\"]*)\""_s.arg(key));
        const QRegularExpressionMatch found = pattern.match(decompiled);
        QVERIFY2(found.hasMatch(), "the string is missing");
        if (value.isEmpty())
            QVERIFY(!found.captured(1).isEmpty());
        else
            QCOMPARE(found.captured(1), value);
    }

    // One string table, U.S. English in Unicode, and the translation entry naming it.
    void languageAndCodePage()
    {
        QCOMPARE(decompiled.count(u"BLOCK \"StringFileInfo\""_s), 1);
        QVERIFY(decompiled.contains(u"BLOCK \"040904B0\""_s));
        const QRegularExpressionMatch translation =
            QRegularExpression(u"VALUE \"Translation\", (\\w+), (\\w+)"_s).match(decompiled);
        QVERIFY(translation.hasMatch());
        QCOMPARE(translation.captured(1).toInt(nullptr, 0), 0x0409);
        QCOMPARE(translation.captured(2).toInt(nullptr, 0), 0x04B0);
    }

    // The program's icon goes into the executable with all its images.
    void icon()
    {
        QVERIFY(decompiled.contains(u"RT_GROUP_ICON"_s));
        QVERIFY(decompiled.contains(u"Has 4 elements"_s));
    }

    // The icon file's images, in its directory's order: the small ones as bitmaps,
    // 256 px (which Explorer and the Start menu show) as a PNG image.
    void iconImages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("png");
        QTest::newRow("16 px") << 0 << 16 << false;
        QTest::newRow("32 px") << 1 << 32 << false;
        QTest::newRow("48 px") << 2 << 48 << false;
        QTest::newRow("256 px") << 3 << 256 << true;
    }

    void iconImages()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(bool, png);
        QFile file(QStringLiteral(ICON));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QVERIFY(ico.size() >= 6);
        QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 2), quint16(1)); // an icon, not a cursor
        QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 4), quint16(4));
        const char* entry = ico.constData() + 6 + 16 * index;
        // Width and height in one byte each, 0 standing for 256.
        QCOMPARE(quint8(entry[0]) == 0 ? 256 : quint8(entry[0]), size);
        QCOMPARE(quint8(entry[1]) == 0 ? 256 : quint8(entry[1]), size);
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        QVERIFY(qsizetype(offset) + qsizetype(length) <= ico.size());
        const QByteArray image = ico.mid(offset, length);
        QCOMPARE(image.startsWith("\x89PNG\r\n\x1a\n"), png);
    }
};

QTEST_GUILESS_MAIN(TestVersionRecord)
#include "test_versionrecord.moc"
