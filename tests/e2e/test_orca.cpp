// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind student hears: the real program read aloud by Orca, Debian's screen
// reader, as it runs on a desktop. CTest starts this test inside a D-Bus session of
// its own (dbus-run-session); on it the test brings up Xvfb with openbox, the
// accessibility bus with accessibility turned on as a desktop does for a screen
// reader, speech-dispatcher with espeak-ng speaking into a silent sound device, Orca
// with its debug log, and then the program, and drives it by keyboard. What Orca said
// is read from the "SPEECH OUTPUT" lines of its log, step by step.
#include "references/catalogue.h"
#include "references/spoken.h"
#include "desktop.h"
#include "expected.h"
#include "menuroute.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A helper started by the test is told to end when the test ends, even when the test
// is killed (CTest's time-out): SIGTERM, so that it ends its own helpers in turn (the
// accessibility bus launcher its bus, speech-dispatcher its voices).
void endsWithTest(QProcess& p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Writes a file, making its folder; returns whether it could.
bool writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Starts a helper with its output in a file: a pipe that nobody reads while the test
// waits fills up, and speech-dispatcher, which lists every voice at start, stops there.
void startLogged(QProcess& p, const QProcessEnvironment& env, const QString& output, const QString& program,
                 const QStringList& arguments)
{
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(output);
    p.setStandardErrorFile(output, QIODevice::Append);
    p.start(program, arguments);
}

using harness::waitUntil;

QString firstExisting(const QStringList& paths)
{
    for (const QString& path : paths)
        if (QFileInfo(path).isExecutable())
            return path;
    return {};
}

// What one key press made Orca say, utterance by utterance.
struct Step {
    QString keys;
    QStringList said;
};

} // namespace

class TestOrca : public QObject {
    Q_OBJECT

    VirtualDesktop desktop;
    QTemporaryDir scratch;
    QProcessEnvironment env;
    QProcess busLauncher;
    QProcess speechDispatcher;
    QProcess orca;
    QProcess program;
    QString log; // Orca's debug log
    qint64 logRead = 0;
    QStringList pending; // SPEECH OUTPUT lines read from the log and not yet taken

    QHash<QString, QList<Step>> heard; // window -> what Orca said, step by step
    QList<Step> about;
    QList<Step> apa7; // the 7th edition chosen, its entry heard checked, a new field

    // ---- Orca's log ----

    // Reads the log's new lines; returns whether there were any.
    bool readLog()
    {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly) || file.size() <= logRead)
            return false;
        file.seek(logRead);
        const QByteArray added = file.readAll();
        const qsizetype end = added.lastIndexOf('\n') + 1; // a line still being written waits
        if (end == 0)
            return false;
        logRead += end;
        // SPEECH OUTPUT: 'the utterance'[ voice=name][ ]{the voice's settings}
        static const QRegularExpression speech(u"SPEECH OUTPUT: '(.*)'(?: voice=\\S+)? ?(?:\\{.*\\})?$"_s);
        for (const QByteArray& line : added.first(end).split('\n')) {
            const QRegularExpressionMatch m = speech.match(QString::fromUtf8(line));
            if (m.hasMatch())
                pending << m.captured(1);
        }
        return true;
    }

    // Waits until Orca has said every one of `expected` (in any case), or, with nothing
    // expected, anything; then takes what it said. A step's words come in several
    // utterances, over seconds on a busy machine: the step waits for the words it is
    // about, up to a deadline, not for a pause. Returns what was said even when the
    // deadline passed without the words, for the test to show.
    QStringList takeSpeech(const QStringList& expected = {}, int timeoutMs = 60000)
    {
        waitUntil(
            [&] {
                readLog();
                const QString said = pending.join(u' ');
                return expected.isEmpty() ? !said.isEmpty()
                                          : std::all_of(expected.cbegin(), expected.cend(), [&](const QString& e) {
                                                return said.contains(e, Qt::CaseInsensitive);
                                            });
            },
            timeoutMs);
        return std::exchange(pending, {});
    }

    // Drops what Orca says before a step: the tail of the step before, once its log
    // has been still for a moment (it logs as it works, every few milliseconds).
    void quiet()
    {
        waitUntil([&] { return !readLog(); }, 5000, 300);
        pending.clear();
    }

    // Presses keys (xdotool key names) and returns what Orca said about them, once it
    // has said what is expected.
    Step press(const QStringList& keys, const QStringList& expected, int timeoutMs = 60000)
    {
        quiet();
        desktop.keys(keys);
        return {keys.join(u' '), takeSpeech(expected, timeoutMs)};
    }

    // The menu route to a window, Alt held a moment around the menu bar's access key, so
    // that Orca, which sees the keys first, passes on a chord rather than a lone Alt.
    // The step is what the last key made it say, once it says what is expected: the
    // window that opens.
    Step chooseMenu(const QString& window, const QStringList& expected)
    {
        const QStringList route = menuroute::keysToWindow(window, menuroute::SharedMenuKey::FromNeighbour);
        quiet();
        holdAlt(route.first());
        QStringList said = takeSpeech({}, 30000);
        for (qsizetype i = 1; i < route.size(); ++i) {
            quiet();
            desktop.keys({route[i]});
            said = takeSpeech(i == route.size() - 1 ? expected : QStringList{});
        }
        return {route.join(u' '), said};
    }

    // "alt+x" pressed with Alt held around the key.
    void holdAlt(const QString& chord, const QStringList& then = {})
    {
        desktop.tool(u"xdotool"_s, QStringList{u"keydown"_s, u"alt"_s, u"sleep"_s, u"0.3"_s, u"key"_s,
                                               chord.section(u'+', 1), u"sleep"_s, u"0.2"_s, u"keyup"_s, u"alt"_s}
                                       + (then.isEmpty() ? QStringList() : QStringList{u"key"_s} + then));
    }

    // What each step through an entry window must make Orca say: the field's label
    // (with the note of italics where its value goes in italics), the controls after
    // the fields, Tab round to the first field, Shift+Tab back to Salir.
    static QStringList expectedAt(const references::Kind& kind, qsizetype step);

    QString startScreenReader();
    // What Orca says of a checked menu entry, in the language it speaks.
    QString checkedWord() const;
    QString localeFor(const QString& lang);

public:
    TestOrca()
    {
        for (QProcess* p : {&busLauncher, &speechDispatcher, &orca, &program})
            endsWithTest(*p);
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void fieldsToldApart_data();
    void fieldsToldApart();
    void italicNoteSpoken_data() { fieldsToldApart_data(); }
    void italicNoteSpoken();
    void tabAfterSalir_data() { fieldsToldApart_data(); }
    void tabAfterSalir();
    void aboutSpeaksVersion();
    void apa7Heard();
};

// The two windows whose fields stand in two groups under blue captions.
static const QStringList twoGroupWindows{u"frmReimpreso"_s, u"frmItem"_s};

QString TestOrca::localeFor(const QString& lang)
{
    // A locale that is not installed is made here, without root, and used through LOCPATH.
    const QString wanted = lang.section(u'.', 0, 0);
    QProcess list;
    list.start(u"locale"_s, {u"-a"_s});
    list.waitForFinished();
    const QString installed = QString::fromLocal8Bit(list.readAllStandardOutput());
    if (wanted == u"C"_s || installed.contains(QRegularExpression(u"^"_s + QRegularExpression::escape(wanted)
                                                                     + u"\\.utf-?8$"_s,
                                                                 QRegularExpression::MultilineOption
                                                                     | QRegularExpression::CaseInsensitiveOption)))
        return {};
    const QString dir = scratch.filePath(u"locale"_s);
    QDir().mkpath(dir);
    QProcess make;
    make.start(u"localedef"_s, {u"-i"_s, wanted, u"-f"_s, u"UTF-8"_s, dir + u'/' + lang});
    if (!make.waitForFinished(180000) || make.exitCode() > 1) // 1: made, with warnings
        return u"the locale %1 is missing and localedef could not make it (package locales: "
               u"scripts/install-deps.sh --tests): %2"_s.arg(lang, QString::fromLocal8Bit(make.readAllStandardError()));
    env.insert(u"LOCPATH"_s, dir);
    return {};
}

QString TestOrca::startScreenReader()
{
    // The accessibility bus, and accessibility turned on, as a desktop does when the
    // user turns on the screen reader (no gsettings needed: the bus's own switches).
    const QString launcher = firstExisting({u"/usr/libexec/at-spi-bus-launcher"_s,
                                            u"/usr/lib/at-spi2-core/at-spi-bus-launcher"_s});
    if (launcher.isEmpty())
        return u"at-spi-bus-launcher is missing: run scripts/install-deps.sh --tests"_s;
    busLauncher.setProcessEnvironment(env);
    busLauncher.start(launcher, {u"--launch-immediately"_s});
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return u"no D-Bus session: run this test through CTest (it starts it in dbus-run-session)"_s;
    if (!waitUntil([&] { return session.interface()->isServiceRegistered(u"org.a11y.Bus"_s).value(); }, 20000))
        return u"the accessibility bus never started: "_s + QString::fromLocal8Bit(busLauncher.readAllStandardError());
    for (const QString& property : {u"IsEnabled"_s, u"ScreenReaderEnabled"_s}) {
        QDBusMessage set = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                          u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
        set << u"org.a11y.Status"_s << property << QVariant::fromValue(QDBusVariant(true));
        const QDBusMessage reply = session.call(set);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return u"accessibility could not be turned on: "_s + reply.errorMessage();
    }

    // speech-dispatcher in the foreground, on the runtime folder's socket where Orca
    // looks for it, with espeak-ng speaking through ALSA into its null device (see the
    // HOME's .asoundrc). Its own configuration: Debian's tries PulseAudio only, and
    // without a sound server it never finishes an utterance, so Orca waits for ever.
    const QString speechConfig = scratch.filePath(u"speech-dispatcher"_s);
    if (!writeFile(speechConfig + u"/speechd.conf"_s,
                   "AudioOutputMethod \"alsa\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"/etc/speech-dispatcher/modules/espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\n"))
        return u"speech-dispatcher's configuration cannot be written"_s;
    const QString speechOutput = scratch.filePath(u"speech-dispatcher.out"_s);
    startLogged(speechDispatcher, env, speechOutput, u"speech-dispatcher"_s,
                {u"--run-single"_s, u"--timeout"_s, u"0"_s, u"--config-dir"_s, speechConfig});
    const QString socket = env.value(u"XDG_RUNTIME_DIR"_s) + u"/speech-dispatcher/speechd.sock"_s;
    if (!waitUntil([&] { return QFileInfo::exists(socket) || speechDispatcher.state() == QProcess::NotRunning; },
                   20000)
        || speechDispatcher.state() == QProcess::NotRunning)
        return u"speech-dispatcher did not start: "_s + readAll(speechOutput);

    // Orca will not start while another Orca runs for this user (it asks "pgrep -u UID
    // -x orca"): one screen reader to a desktop. This one has a desktop of its own (its
    // display, session bus, accessibility bus, speech server and settings), so another
    // Orca, the other language's run beside it or anyone's elsewhere, is none of its
    // business: Orca's pgrep answers that question with "none" and passes on the rest.
    const QString bin = scratch.filePath(u"bin"_s);
    if (!writeFile(bin + u"/pgrep"_s,
                   "#!/bin/sh\n[ \"$*\" = \"-u $(id -u) -x orca\" ] && exit 1\nexec /usr/bin/pgrep \"$@\"\n")
        || !QFile::setPermissions(bin + u"/pgrep"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return u"Orca's pgrep cannot be written"_s;
    QProcessEnvironment orcaEnv = env;
    orcaEnv.insert(u"PATH"_s, bin + u':' + env.value(u"PATH"_s));

    // Orca with its own (empty) settings folder, so no one's settings count and it asks
    // nothing; its debug log records every utterance.
    // Its customization file (Python, read at start) writes the log line by line: Orca
    // leaves it to the file's buffer, which fills only every few kilobytes.
    log = scratch.filePath(u"orca.log"_s);
    // No key echo either: a step's speech is what the program made Orca say.
    const QString settings = scratch.filePath(u"orca-settings"_s);
    if (!writeFile(settings + u"/orca-customizations.py"_s,
                   "import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n"
                   "import orca.settings\norca.settings.enableKeyEcho = False\n"))
        return u"Orca's settings folder cannot be written"_s;
    const QString orcaOutput = scratch.filePath(u"orca.out"_s);
    startLogged(orca, orcaEnv, orcaOutput, u"orca"_s, {u"--debug-file="_s + log, u"-u"_s, settings});
    // Ready once it has said it is on ("Screen reader on.", in its language).
    const auto spoken = [&] {
        readLog();
        return !pending.isEmpty() || orca.state() == QProcess::NotRunning;
    };
    if (!waitUntil(spoken, 30000)
        || orca.state() == QProcess::NotRunning)
        return u"Orca did not start: "_s + readAll(orcaOutput);
    qInfo().noquote() << u"Orca started, LANG=%1: '%2'"_s.arg(env.value(u"LANG"_s), takeSpeech().join(u"' / '"_s));
    return {};
}

void TestOrca::initTestCase()
{
    for (const char* name : {"orca", "speech-dispatcher", "espeak-ng", "openbox"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
            QFAIL(qPrintable(u"%1 is missing: run scripts/install-deps.sh --tests"_s.arg(QString::fromLatin1(name))));
    QVERIFY(scratch.isValid());
    if (qEnvironmentVariableIsSet("CITANDRO_KEEP_ORCA_LOG")) { // to read all Orca did, in its log
        scratch.setAutoRemove(false);
        qInfo().noquote() << u"Orca's log and settings stay in"_s << scratch.path();
    }
    const QString started = desktop.start({u"openbox"_s});
    QVERIFY2(started.isEmpty(), qPrintable(started));

    // A private HOME: no one's settings, and a default sound device that swallows
    // everything (this machine may have no sound card at all).
    env = desktop.environment();
    const QString home = scratch.filePath(u"home"_s);
    QVERIFY(writeFile(home + u"/.asoundrc"_s, "pcm.!default { type null }\n"));
    env.insert(u"HOME"_s, home);
    // The language is LANG's alone (CTest sets it, once C and once Spanish).
    for (const QString& name : env.keys())
        if (name.startsWith(u"LC_"_s) || name == u"LANGUAGE"_s)
            env.remove(name);
    const QString lang = qEnvironmentVariable("LANG", u"C.UTF-8"_s);
    env.insert(u"LANG"_s, lang);
    const QString noLocale = localeFor(lang);
    QVERIFY2(noLocale.isEmpty(), qPrintable(noLocale));

    const QString notReading = startScreenReader();
    QVERIFY2(notReading.isEmpty(), qPrintable(notReading));

    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CITANDRO_EXECUTABLE));
    QVERIFY(program.waitForStarted());
    const QString frame = desktop.frameWindow();
    QVERIFY2(!frame.isEmpty(), "the program's frame never appeared");
    desktop.focus(frame);
    takeSpeech({}, 10000); // the frame and the cover, if Orca had not said them yet

    for (const QString& window : twoGroupWindows) {
        const references::Kind& kind = *references::findKind(window);
        QList<Step> steps{chooseMenu(window, expectedAt(kind, 0))};
        // Through the fields and the five controls after them to Salir, one Tab more
        // (back to the first field), and Shift+Tab (back to Salir).
        for (qsizetype i = 1; i < kind.fields.size() + 5 + 1; ++i)
            steps << press({u"Tab"_s}, expectedAt(kind, i));
        steps << press({u"shift+Tab"_s}, expectedAt(kind, steps.size()));
        heard.insert(window, steps);

        QStringList lines{u"%1 (\"%2\"), LANG=%3, what Orca said step by step:"_s.arg(window, kind.caption, lang)};
        for (const Step& step : std::as_const(steps))
            lines << u"  %1: '%2'"_s.arg(step.keys, step.said.join(u"' / '"_s));
        qInfo().noquote() << lines.join(u'\n');
    }

    about << chooseMenu(u"frmAbout"_s, {expected::aboutVersion});
    qInfo().noquote() << u"\"Acerca de...\", LANG=%1: '%2'"_s.arg(lang, about.first().said.join(u"' / '"_s));
    // Shown, not checked: Tab from its one button may say nothing at all.
    about << press({u"Tab"_s}, {}, 10000) << press({u"Tab"_s}, {}, 10000);
    for (const Step& step : std::as_const(about).mid(1))
        qInfo().noquote() << u"  %1: '%2'"_s.arg(step.keys, step.said.join(u"' / '"_s));
    desktop.keys({u"Escape"_s});

    // Norma > APA 7.ª edición; the Norma menu again, down to the entry now checked; the
    // typical book's window in the 7th edition, to its new field.
    const QStringList toApa7 = menuroute::keys(u"mnuApa7"_s);
    quiet();
    holdAlt(toApa7.first(), toApa7.mid(1));
    takeSpeech({}, 10000);
    quiet();
    holdAlt(toApa7.first());
    takeSpeech({}, 30000);
    apa7 << press({u"Down"_s}, {u"2019"_s, checkedWord()});
    desktop.keys({u"Escape"_s, u"Escape"_s});
    const references::Kind& book = *references::findKind(u"frmTipica"_s, references::Norm::Apa7);
    apa7 << chooseMenu(u"frmTipica"_s, expectedAt(book, 0));
    for (qsizetype i = 1; i < book.fields.size(); ++i)
        apa7 << press({u"Tab"_s}, expectedAt(book, i));
    for (const Step& step : std::as_const(apa7))
        qInfo().noquote() << u"  APA 7, %1: '%2'"_s.arg(step.keys, step.said.join(u"' / '"_s));
}

QString TestOrca::checkedWord() const
{
    return env.value(u"LANG"_s).startsWith(u"es"_s) ? u"marcada"_s : u"checked"_s;
}

// Chosen, the 7th edition's entry is heard checked, and its windows' new fields by their labels.
void TestOrca::apa7Heard()
{
    QVERIFY(apa7.size() >= 6);
    const QString entry = apa7.first().said.join(u' ');
    QVERIFY2(entry.contains(u"2019"_s) && entry.contains(checkedWord(), Qt::CaseInsensitive),
             qPrintable(u"the 7th edition's entry is not heard checked: '%1'"_s.arg(entry)));
    const QString doi = apa7.last().said.join(u' ');
    QVERIFY2(doi.contains(u"DOI o URL (si tiene)"_s), qPrintable(u"the new field: '%1'"_s.arg(doi)));
}

void TestOrca::cleanupTestCase()
{
    if (program.state() != QProcess::NotRunning) {
        const QStringList salir = menuroute::salir(menuroute::SharedMenuKey::FromNeighbour);
        holdAlt(salir.first(), salir.mid(1));
        if (!program.waitForFinished(10000))
            VirtualDesktop::killLeftover(program);
    }
    VirtualDesktop::finish(orca);
    VirtualDesktop::finish(speechDispatcher);
    VirtualDesktop::finish(busLauncher);
    desktop.stop();
}

void TestOrca::fieldsToldApart_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& window : twoGroupWindows)
        QTest::newRow(qPrintable(window)) << window;
}

QStringList TestOrca::expectedAt(const references::Kind& kind, qsizetype step)
{
    const qsizetype fields = kind.fields.size();
    if (step == fields + 5) // Tab after Salir
        step = 0;
    if (step < fields) {
        QStringList expected{QString(kind.fields[step].label).remove(QRegularExpression(u":$"_s))};
        if (kind.fields[step].italic)
            expected << references::italicsDescription(kind);
        return expected;
    }
    // Resultado (the button, said without its arrow), the result box, Borrar, Copiar,
    // Salir; and Salir again after Shift+Tab.
    static const QStringList controls{u"Resultado"_s, u"Resultado"_s, u"Borrar"_s, u"Copiar"_s, u"Salir"_s,
                                      QString(), u"Salir"_s};
    return {controls.value(step - fields)};
}

// The field's own utterance in what a step said: the first that carries its label's words.
static QString fieldUtterance(const Step& step, const QString& label)
{
    const QString words = QString(label).remove(QRegularExpression(u":$"_s));
    for (const QString& said : step.said)
        if (said.contains(words))
            return said;
    return {};
}

// Reaching each field, Orca says words that belong to that field alone: the two
// "Título:" and the two "Año:" must not sound alike.
void TestOrca::fieldsToldApart()
{
    QFETCH(QString, window);
    const references::Kind& kind = *references::findKind(window);
    const QList<Step>& steps = heard.value(window);
    QVERIFY(steps.size() > kind.fields.size());
    QHash<QString, QString> fieldOf; // utterance -> the field it was said for
    for (qsizetype i = 0; i < kind.fields.size(); ++i) {
        const QString said = fieldUtterance(steps[i], kind.fields[i].label);
        QVERIFY2(!said.isEmpty(), qPrintable(u"%1 (%2) is not spoken by its label: '%3'"_s.arg(
                                      kind.fields[i].name, kind.fields[i].label, steps[i].said.join(u"' / '"_s))));
        QVERIFY2(!fieldOf.contains(said),
                 qPrintable(u"%1 and %2 both sound '%3'"_s.arg(fieldOf.value(said), kind.fields[i].name, said)));
        fieldOf.insert(said, kind.fields[i].name);
    }
}

// The field whose value goes in italics says so when it is reached.
void TestOrca::italicNoteSpoken()
{
    QFETCH(QString, window);
    const references::Kind& kind = *references::findKind(window);
    const QString note = references::italicsDescription(kind);
    QVERIFY(note.contains(u"cursiva"_s));
    const QList<Step>& steps = heard.value(window);
    for (qsizetype i = 0; i < kind.fields.size(); ++i) {
        if (!kind.fields[i].italic)
            continue;
        QVERIFY(i < steps.size());
        const QString said = steps[i].said.join(u' ');
        QVERIFY2(said.contains(note, Qt::CaseInsensitive),
                 qPrintable(u"%1 never says \"%2\": '%3'"_s.arg(kind.fields[i].name, note, said)));
    }
}

// Tab after "Salir" reaches the first field, and Shift+Tab from there goes back to Salir.
void TestOrca::tabAfterSalir()
{
    QFETCH(QString, window);
    const references::Kind& kind = *references::findKind(window);
    const QList<Step>& steps = heard.value(window);
    const qsizetype salir = kind.fields.size() + 4;
    QCOMPARE(steps.size(), salir + 3);
    QVERIFY2(steps[salir].said.join(u' ').contains(u"Salir"_s),
             qPrintable(u"the fifth control after the fields is not Salir: '%1'"_s.arg(steps[salir].said.join(u"' / '"_s))));
    const QString first = fieldUtterance(steps[0], kind.fields[0].label);
    QVERIFY2(!first.isEmpty(), "the first field was not spoken when the window opened");
    QVERIFY2(steps[salir + 1].said.contains(first),
             qPrintable(u"Tab after Salir: '%1', not '%2'"_s.arg(steps[salir + 1].said.join(u"' / '"_s), first)));
    QVERIFY2(steps[salir + 2].said.join(u' ').contains(u"Salir"_s),
             qPrintable(u"Shift+Tab from the first field: '%1'"_s.arg(steps[salir + 2].said.join(u"' / '"_s))));
}

// Opening "Acerca de...", Orca reads out the version the dialog shows.
void TestOrca::aboutSpeaksVersion()
{
    QVERIFY(!about.isEmpty());
    const QString version = expected::aboutVersion;
    QVERIFY2(about.first().said.join(u' ').contains(version),
             qPrintable(u"\"%1\" is not heard: '%2'"_s.arg(version, about.first().said.join(u"' / '"_s))));
}

QTEST_GUILESS_MAIN(TestOrca)
#include "test_orca.moc"
