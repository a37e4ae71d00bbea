// The real program on a real (virtual) display, driven only by the keyboard as a
// user drives it, with the clipboard read from another process.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEndToEnd : public QObject {
    Q_OBJECT

    QProcess xvfb;
    QTemporaryDir runtimeDir;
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

    // The visible top-level window of exactly that title, if any.
    QString window(const QString& title)
    {
        return tool(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + title + u'$'})
            .section(u'\n', 0, 0);
    }

    // Starts the program and gives its frame the keyboard; returns the frame.
    QString start()
    {
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(CITANDRO_EXECUTABLE), {});
        if (!program.waitForStarted())
            return {};
        const QString frame = frameWindow();
        if (!frame.isEmpty())
            focus(frame);
        return frame;
    }

    void focus(const QString& id) { tool(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, id}); }

    // "&Salir" from Archivo: the program ends at once with status 0, quietly.
    void endBySalir()
    {
        keys({u"alt+a"_s, u"s"_s});
        QVERIFY(program.waitForFinished(10000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, errors.constData());
        QVERIFY2(errors.isEmpty(), errors.constData()); // not a single warning from Qt
    }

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
        env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir.path()); // as a desktop session provides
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
        const QString frame = start();
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");
        QCOMPARE(frameTitle(frame), u"Citandro - [Portada]"_s);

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

        endBySalir();
    }

    // The guide from Archivo and the help dialogs from Ayuda, by their access keys; Enter
    // and Esc close a dialog, and "&Salir" ends the program with a dialog still open.
    void guideAndDialogsByKeyboard()
    {
        const QString frame = start();
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");

        keys({u"alt+a"_s, u"c"_s}); // Archivo, &Cómo citar en el texto: maximized like the cover page
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), u"Citandro - [Cómo citar en el cuerpo del trabajo]"_s, 10000);
        keys({u"ctrl+w"_s}); // the child window's own close key
        QTRY_COMPARE_WITH_TIMEOUT(frameTitle(frame), u"Citandro - [Portada]"_s, 10000);

        // Archivo, Artículos and Ayuda share the access key A, and Alt+A cycles through
        // them: Ayuda is reached from its neighbour Ventanas instead.
        const struct {
            QString entry; // its access key in Ayuda
            QString title;
            QString closeKey;
        } dialogs[] = {
            {u"a"_s, u"About Citandro"_s, u"Return"_s},
            {u"d"_s, u"Advertencia"_s, u"Escape"_s},
        };
        for (const auto& d : dialogs) {
            focus(frame);
            keys({u"alt+v"_s, u"Right"_s, d.entry});
            QTRY_VERIFY2_WITH_TIMEOUT(!window(d.title).isEmpty(), qPrintable(d.title), 10000);
            keys({d.closeKey});
            QTRY_VERIFY2_WITH_TIMEOUT(window(d.title).isEmpty(), qPrintable(d.closeKey), 10000);
        }

        focus(frame);
        keys({u"alt+v"_s, u"Right"_s, u"c"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!window(u"Créditos"_s).isEmpty(), 10000);
        focus(frame); // the frame stays usable beside the dialog
        endBySalir();
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
