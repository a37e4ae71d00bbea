// The real program on a real (virtual) display, driven only by the keyboard as a
// user drives it, with the clipboard read from another process.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEndToEnd : public QObject {
    Q_OBJECT

    QProcess xvfb;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    // Runs a tool against the virtual display; returns what it printed.
    QString tool(const QString& name, const QStringList& args, int timeoutMs = 10000)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(name, args);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    void keys(const QStringList& names) { tool(u"xdotool"_s, QStringList{u"key"_s, u"--delay"_s, u"60"_s} + names); }
    void type(const QString& text) { tool(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"20"_s, text}); }
    QString clipboard() { return tool(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s}); }

    // The frame, once it is mapped; its title carries the maximized child's caption.
    QString frameWindow()
    {
        return tool(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"^Citandro"_s}, 20000)
            .section(u'\n', 0, 0);
    }

    QString frameTitle(const QString& id) { return tool(u"xdotool"_s, {u"getwindowname"_s, id}); }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char* name : {"Xvfb", "xdotool", "xclip"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
                QFAIL(qPrintable(u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(QString::fromLatin1(name))));

        // A display number nobody uses.
        int display = 90 + int(QCoreApplication::applicationPid() % 100);
        while (QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)) || QFile::exists(u"/tmp/.X%1-lock"_s.arg(display)))
            ++display;
        xvfb.start(u"Xvfb"_s, {u":%1"_s.arg(display), u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)), 10000);
        env.insert(u"DISPLAY"_s, u":%1"_s.arg(display));
        env.remove(u"QT_QPA_PLATFORM"_s);
    }

    void cleanupTestCase()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        xvfb.terminate();
        xvfb.waitForFinished();
    }

    // Start, the cover page, one reference typed and copied, then "&Salir".
    void typicalBookByKeyboard()
    {
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(CITANDRO_EXECUTABLE), {});
        QVERIFY(program.waitForStarted());

        const QString frame = frameWindow();
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");
        QCOMPARE(frameTitle(frame), u"Citandro - [Portada]"_s);
        tool(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, frame});

        keys({u"alt+l"_s, u"e"_s}); // Libros, &Entrada típica: un autor
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), u"Citandro - [Entrada típica]"_s, 10000);

        const QStringList fields = {u"Peña, B."_s, u"2001"_s, u"La lectura en voz alta"_s, u"Quito"_s,
                                    u"Editorial <Andina> & Cía"_s};
        for (const QString& text : fields) {
            type(text);
            keys({u"Tab"_s});
        }
        keys({u"space"_s});                                // "Resultado ->"
        keys({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s});  // past the result box and "Borrar" to "Copiar"
        const QString expected = u"Peña, B. (2001). La lectura en voz alta. Quito: Editorial <Andina> & Cía."_s;
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), expected, 10000);

        keys({u"Tab"_s, u"space"_s}); // "Salir" closes the window; the cover page is back in front
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), u"Citandro - [Portada]"_s, 10000);

        keys({u"alt+a"_s, u"s"_s}); // Archivo, &Salir: the program ends at once, status 0
        QVERIFY(program.waitForFinished(10000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, errors.constData());
        QVERIFY2(!errors.contains("QWidget") && !errors.contains("QObject"), errors.constData());
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
