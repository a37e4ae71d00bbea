// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 7th edition on the real program, by keyboard alone: chosen from the Norma menu,
// two kinds typed, composed and copied, the clipboard read by another process as plain
// text and as HTML with the italics, and that HTML pasted into LibreOffice Writer; a switch of norm with typed fields and what it
// kept; the Novedades dialog opened and closed. Run against the program of this machine,
// against citandro.exe under Wine and against the page in a browser.
#include "desktop.h"
#include "examples.h"
#include "expected.h"
#include "menuroute.h"
#include "programtest.h"
#include "references/catalogue.h"

#include <QFile>
#include <QSet>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using references::Norm;

namespace {

// HTML's characters with the italic runs marked *like this*.
QString markedItalics(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QString out;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out += it.fragment().charFormat().fontItalic() ? u'*' + it.fragment().text() + u'*' : it.fragment().text();
    return out.replace(u"**"_s, QString());
}

// The HTML as LibreOffice Writer takes it in when it is pasted: imported by Writer's
// HTML filter and saved as a flat OpenDocument text, whose first paragraph is read back
// with its italic runs marked *like this*. An error message instead if Writer could not.
QString pastedIntoWriter(const QString& html)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty())
        return u"LibreOffice Writer is missing: run scripts/install-deps.sh --tests"_s;
    QTemporaryDir scratch;
    QFile in(scratch.filePath(u"copied.html"_s));
    if (!in.open(QIODevice::WriteOnly) || in.write(html.toUtf8()) < 0)
        return u"cannot write the HTML"_s;
    in.close();
    QProcess writer;
    writer.start(soffice, {u"-env:UserInstallation=file://"_s + scratch.filePath(u"profile"_s), u"--headless"_s,
                           u"--infilter=HTML (StarWriter)"_s, u"--convert-to"_s, u"fodt"_s, u"--outdir"_s,
                           scratch.path(), in.fileName()});
    if (!writer.waitForFinished(120000))
        return u"LibreOffice did not finish"_s;
    QFile out(scratch.filePath(u"copied.fodt"_s));
    if (!out.open(QIODevice::ReadOnly))
        return u"LibreOffice made no document: "_s + QString::fromLocal8Bit(writer.readAllStandardError());

    QSet<QString> italicStyles;
    QString style, marked;
    QStringList spans; // the open spans' italics, innermost last
    QXmlStreamReader xml(&out);
    bool inParagraph = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement() && name == u"style") {
            style = xml.attributes().value(u"style:name"_s).toString();
        } else if (xml.isStartElement() && name == u"text-properties"
                   && xml.attributes().value(u"fo:font-style"_s) == u"italic") {
            italicStyles.insert(style);
        } else if (xml.isStartElement() && name == u"p" && marked.isEmpty()) {
            inParagraph = true;
        } else if (xml.isEndElement() && name == u"p" && inParagraph) {
            break;
        } else if (inParagraph && xml.isStartElement() && name == u"span") {
            spans << (italicStyles.contains(xml.attributes().value(u"text:style-name"_s).toString()) ? u"*"_s : u""_s);
            marked += spans.last();
        } else if (inParagraph && xml.isEndElement() && name == u"span") {
            marked += spans.takeLast();
        } else if (inParagraph && xml.isCharacters()) {
            marked += xml.text();
        }
    }
    return marked.replace(u"**"_s, QString());
}

const examples::Example& exampleOf(const QString& window)
{
    for (const examples::Example& e : examples::kindsApa7())
        if (e.window == window)
            return e;
    qFatal("no example for %s", qPrintable(window));
}

} // namespace

class TestApa7EndToEnd : public ProgramTest {
    Q_OBJECT

    void chooseNorm(Norm norm)
    {
        desktop.focus(frame);
        desktop.menu(menuroute::route(norm == Norm::Apa7 ? u"mnuApa7"_s : u"mnuApa5"_s));
    }

    // Opens the kind, in the norm chosen last.
    void openKind(const QString& window, Norm norm)
    {
        const QString title = expected::frameTitle(references::captionIn(norm, references::findKind(window)->caption));
        desktop.focus(frame);
        desktop.menu(menuroute::routeToWindow(window));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), title, 10000);
    }

    void closeKind()
    {
        desktop.keys({u"Tab"_s, u"space"_s}); // from "Copiar": "Salir", and the cover page is back in front
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::cover, 10000);
    }

private Q_SLOTS:
    // A book (one italic part) and a journal article (two: the journal and its volume).
    void copiesWithItalics_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmTipica") << u"frmTipica"_s;
        QTest::newRow("frmRevpagdis") << u"frmRevpagdis"_s;
    }

    void copiesWithItalics()
    {
        QFETCH(QString, window);
        const examples::Example& example = exampleOf(window);
        const QHash<QString, QString> values = examples::valuesOf(example.input);
        chooseNorm(Norm::Apa7);
        openKind(window, Norm::Apa7);
        if (QTest::currentTestFailed())
            return;
        QStringList texts;
        for (const references::Field& f : references::findKind(window, Norm::Apa7)->fields)
            texts << values.value(f.name);
        desktop.fillComposeAndCopy(texts);
        const QString plain = examples::unmarked(example.expected);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), plain, 30000);
        const QString rewritten = desktop.launcher().copiedHtmlRewritten();
        if (rewritten.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(markedItalics(desktop.clipboard(u"text/html"_s)), example.expected, 10000);
            // Pasted into a word processor, the italics are where the norm puts them.
            QCOMPARE(pastedIntoWriter(desktop.clipboard(u"text/html"_s)), example.expected);
        }
        closeKind();
        chooseNorm(Norm::Apa5);
        if (!rewritten.isEmpty())
            QSKIP(qPrintable(rewritten));
    }

    // Typed in the 5th edition, switched to the 7th and back: every text kept, the city
    // too, which the 7th edition does not show; in the 5th, plain text alone is copied.
    void switchKeepsWhatWasTyped()
    {
        chooseNorm(Norm::Apa5);
        openKind(u"frmTipica"_s, Norm::Apa5);
        if (QTest::currentTestFailed())
            return;
        desktop.type(u"Mena, B."_s); // the caret is in the first field
        for (const QString& text : {u"2001"_s, u"La lectura en voz alta"_s, u"Quito"_s, u"Editorial Andina"_s}) {
            desktop.keys({u"Tab"_s});
            desktop.type(text);
        }
        chooseNorm(Norm::Apa7);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::frameTitle(u"Entrada típica (APA 7)"_s), 10000);
        desktop.fillComposeAndCopy(QStringList(5, QString())); // from the first field, the texts as they are
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), u"Mena, B. (2001). La lectura en voz alta. Editorial Andina."_s,
                                  30000);

        chooseNorm(Norm::Apa5);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::frameTitle(u"Entrada típica"_s), 10000);
        desktop.fillComposeAndCopy(QStringList(5, QString()));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(),
                                  u"Mena, B. (2001). La lectura en voz alta. Quito: Editorial Andina."_s, 30000);
        QCOMPARE(desktop.clipboard(u"text/html"_s), QString());
        closeKind();
    }

    // Ayuda > Novedades de la 7.ª edición, in a window of its own; Return closes it.
    void novedades()
    {
        desktop.focus(frame);
        desktop.menu(menuroute::routeToWindow(u"frmNovedades"_s, menuroute::SharedMenuKey::FromNeighbour));
        const QString title = expected::novedadesTitle;
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.window(title).isEmpty(), 10000);
        desktop.keys({u"Return"_s});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.window(title).isEmpty(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestApa7EndToEnd)
#include "test_e2e_apa7.moc"
