// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result box gives back exactly what reaches it: composed, typed or pasted, after
// edits too, checked edit by edit against a model of the characters it should hold.
#include "references/catalogue.h"
#include "references/apa7.h"
#include "references/compose.h"
#include "references/resultbox.h"
#include "frametest.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "shell/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

#include <functional>

#include <malloc.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The characters a result box should hold, one item for each position of its document:
// a character (a UTF-16 unit) or a line break (CR LF is one).
using Units = QStringList;

// `text` as a document takes it in; typed, its CR LF, CR and LF are line feeds.
Units unitsOf(QStringView text, bool typed)
{
    Units units;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        const bool lineEnd = text[i] == u'\r' || text[i] == u'\n';
        units.append(typed && lineEnd ? u"\n"_s : text.mid(i, crlf ? 2 : 1).toString());
        i += crlf;
    }
    return units;
}

// A result box driven as a user drives it, next to a model of what it should hold: each
// edit takes out the selection, or what a key deleted (where the box's cursor says),
// and puts in what was typed, pasted or committed. The box's undo steps say which edits
// undo takes back together. The first disagreement is kept, with the edits before it.
class ModelledBox {
public:
    // With `italics`, as in the 7th edition, each reference has a run in italics: its
    // middle third, which edits then cut, extend and split.
    explicit ModelledBox(bool italics = false)
        : m_italics(italics)
    {
        m_box.resize(300, 120);
        m_box.show();
        m_box.setFocus();
        QObject::connect(m_box.document(), &QTextDocument::undoCommandAdded, [this] { ++m_steps; });
        QApplication::clipboard()->setText(m_pasted.join(QString()));
    }

    const references::ResultBox& box() const { return m_box; }
    int size() const { return int(m_units.size()); }
    const QString& disagreement() const { return m_disagreement; }

    void setReference(const QString& text)
    {
        QList<references::Span> italic;
        if (m_italics && text.size() >= 3)
            italic.append({text.size() / 3, text.size() / 3});
        m_box.setReference(text, italic);
        m_units = unitsOf(text, false);
        m_undone.clear();
        m_redone.clear();
        check(u"reference "_s + text);
    }

    void select(int anchor, int position)
    {
        QTextCursor cursor = m_box.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        m_box.setTextCursor(cursor);
        m_log.append(u"select %1-%2"_s.arg(anchor).arg(position));
    }

    // A key that moves the cursor or selects.
    void move(const QKeySequence& keys)
    {
        QTest::keySequence(&m_box, keys);
        m_log.append(visible(keys.toString()));
    }

    // A key that deletes or cuts.
    void press(const QKeySequence& keys)
    {
        const Units removed = edit(keys.toString(), {}, [&] { QTest::keySequence(&m_box, keys); });
        if (keys == QKeySequence::Cut && !removed.isEmpty())
            taken(removed);
    }

    void type(const QString& text, Qt::KeyboardModifiers modifiers = {})
    {
        edit(u"type "_s + text, unitsOf(text, true),
             [&] { QTest::sendKeyEvent(QTest::Click, &m_box, Qt::Key_unknown, text, modifiers); });
    }

    void enter() { edit(u"Enter"_s, {u"\n"_s}, [&] { QTest::keyClick(&m_box, Qt::Key_Return); }); }

    // An input method commits text.
    void commit(const QString& text)
    {
        auto act = [&] {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(&m_box, &event);
        };
        if (text.isEmpty()) // commits nothing, and leaves the selection
            act(), check(u"commit nothing"_s);
        else
            edit(u"commit "_s + text, unitsOf(text, true), act);
    }

    void copy()
    {
        m_log.append(u"copy"_s);
        QTest::keySequence(&m_box, QKeySequence::Copy);
        const QTextCursor cursor = m_box.textCursor();
        if (cursor.hasSelection())
            taken(m_units.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
    }

    // Pastes what another program put on the clipboard, or, with a null text, what the box
    // cut or copied last.
    void paste(const QString& outside = {})
    {
        if (!outside.isNull()) {
            QApplication::clipboard()->setText(outside);
            m_pasted = unitsOf(outside, true);
        }
        edit(u"paste "_s + outside, m_pasted, [&] { QTest::keySequence(&m_box, QKeySequence::Paste); });
    }

    void undo() { step(u"undo"_s, QKeySequence::Undo, m_undone, m_redone); }
    void redo() { step(u"redo"_s, QKeySequence::Redo, m_redone, m_undone); }

private:
    // Returns what the edit took out.
    Units edit(const QString& what, const Units& inserted, const std::function<void()>& act)
    {
        int from = m_box.textCursor().selectionStart();
        int to = m_box.textCursor().selectionEnd();
        const int count = m_box.document()->characterCount();
        const int steps = m_steps;
        act();
        if (from == to && inserted.isEmpty()) { // a key deleted what lies from the cursor on
            from = m_box.textCursor().position();
            to = from + count - m_box.document()->characterCount();
        }
        const Units removed = m_units.mid(from, to - from);
        const Units units = m_units.mid(0, from) + inserted + m_units.mid(to);
        if (m_steps != steps)
            m_undone.append(m_units);
        if (m_steps != steps || units != m_units)
            m_redone.clear();
        m_units = units;
        check(what);
        return removed;
    }

    void step(const QString& what, QKeySequence::StandardKey key, QList<Units>& from, QList<Units>& to)
    {
        QTest::keySequence(&m_box, key);
        if (!from.isEmpty()) {
            to.append(m_units);
            m_units = from.takeLast();
        }
        check(what);
    }

    // The clipboard holds exactly what was cut or copied; pasted back, it keeps its breaks.
    void taken(const Units& units)
    {
        const QString text = units.join(QString());
        m_pasted = unitsOf(text, false);
        if (m_disagreement.isEmpty() && QApplication::clipboard()->text() != text)
            m_disagreement = u"after %1: clipboard %2, model %3"_s.arg(history(),
                                                                        visible(QApplication::clipboard()->text()),
                                                                        visible(text));
    }

    void check(const QString& what)
    {
        m_log.append(visible(what));
        if (!m_disagreement.isEmpty())
            return;
        const QString expected = m_units.join(QString());
        if (m_box.text() != expected || m_box.document()->characterCount() - 1 != m_units.size())
            m_disagreement = u"after %1: box %2, model %3"_s.arg(history(), visible(m_box.text()),
                                                                  visible(expected));
    }

    QString history() const { return m_log.mid(std::max(0, int(m_log.size()) - 12)).join(u" | "_s); }

    static QString visible(const QString& text)
    {
        QString shown;
        for (const QChar c : text)
            shown += c.unicode() < 0x20 || c.unicode() > 0x7e ? u"<%1>"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0')) : QString(c);
        return shown;
    }

    bool m_italics;
    references::ResultBox m_box;
    Units m_units;
    Units m_pasted{u"x"_s};
    QList<Units> m_undone, m_redone;
    int m_steps = 0;
    QStringList m_log;
    QString m_disagreement;
};

using Script = std::function<void(ModelledBox&)>;

// Edits drawn at random, with text made of what a document takes for line breaks,
// other separators, no-break spaces, noncharacters, an emoji and a combining mark.
Script randomEdits(quint32 seed, int edits)
{
    return [=](ModelledBox& box) {
        QRandomGenerator random(seed);
        const QStringList pieces = {u"a"_s,      u"b"_s,      u" "_s,  u"\u00A0"_s, u"\u2028"_s, u"\u2029"_s,  u"\uFDD0"_s,
                                    u"\uFDD1"_s, u"\r"_s,     u"\n"_s, u"\r\n"_s,   u"\U0001F600"_s, u"\u0301"_s};
        const QList<QKeySequence> moves = {Qt::Key_Left,          Qt::Key_Right,        Qt::SHIFT | Qt::Key_Left,
                                           Qt::SHIFT | Qt::Key_Right, Qt::SHIFT | Qt::Key_Up, Qt::SHIFT | Qt::Key_Down,
                                           Qt::Key_Home,          Qt::CTRL | Qt::Key_End};
        const QList<QKeySequence> deletions = {Qt::Key_Backspace, QKeySequence::Delete, QKeySequence::DeleteStartOfWord,
                                               QKeySequence::DeleteEndOfWord};
        auto piece = [&] { return pieces[random.bounded(int(pieces.size()))]; };
        auto text = [&](int most) {
            QString text;
            for (int n = random.bounded(most + 1); n > 0; --n)
                text += piece();
            return text;
        };
        for (int i = 0; i < edits && box.disagreement().isEmpty(); ++i) {
            if (box.size() > 60) {
                box.setReference(text(8));
                continue;
            }
            switch (random.bounded(14)) {
            case 0: box.setReference(text(8)); break;
            case 1: box.select(random.bounded(box.size() + 1), random.bounded(box.size() + 1)); break;
            case 2: box.move(moves[random.bounded(int(moves.size()))]); break;
            case 3: box.type(piece()); break;
            case 4: box.type(piece(), Qt::ControlModifier | Qt::AltModifier); break; // AltGr on Windows
            case 5: box.enter(); break;
            case 6:
            case 7: box.press(deletions[random.bounded(int(deletions.size()))]); break;
            case 8: box.press(QKeySequence::Cut); break;
            case 9: box.copy(); break;
            case 10: box.paste(random.bounded(2) ? text(4) : QString()); break;
            case 11: box.commit(text(3)); break;
            case 12: box.undo(); break;
            case 13: box.redo(); break;
            }
        }
    };
}

using testing::click;
using testing::typeText;

} // namespace

Q_DECLARE_METATYPE(Script)

class TestResultBox : public FrameTest {
    Q_OBJECT

private Q_SLOTS:
    // Whatever reaches the result box, composed, typed or pasted, comes back exactly on the
    // clipboard, after an edit too; only the user's own line breaks are line feeds. The
    // author holds the row's text; an x is typed and taken back just after the first
    // characters, then the row's paste goes at the end, and an x after it.
    void resultBoxGivesBackWhatReachesIt_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("copied"); // of the paste, after the reference
        QTest::newRow("no-break space and line separator, composed")
            << u"p.\u00A012\u2028fin"_s << QString() << QString();
        QTest::newRow("noncharacters and paragraph separator, composed")
            << u"a\uFDD0b\uFDD1c\u2029d"_s << QString() << QString();
        QTest::newRow("CR LF, CR and LF, composed") << u"a\r\nb\rc\nd\n"_s << QString() << QString();
        QTest::newRow("CR LF, CR and LF, pasted: line feeds")
            << u"Mena"_s << u"1\r\n2\r3\n4\r"_s << u"1\n2\n3\n4\n"_s;
        QTest::newRow("no-break space, separators and noncharacters, pasted")
            << u"Mena"_s << u"\u00A0\u2028\u2029\uFDD0\uFDD1."_s << u"\u00A0\u2028\u2029\uFDD0\uFDD1."_s;
        // Laid out at words or anywhere, this froze the window for a minute at every change;
        // CTest runs this test under a time-out of its own.
        QTest::newRow("a million letters without a blank, pasted")
            << u"Mena"_s << QString(1000000, u'x') << QString(1000000, u'x');
    }

    void resultBoxGivesBackWhatReachesIt() { givesBack(references::Norm::Apa5); }

    // The same in the 7th edition, where the title is in italics and Copiar adds HTML.
    void resultBoxGivesBackWhatReachesItInTheApa7_data() { resultBoxGivesBackWhatReachesIt_data(); }
    void resultBoxGivesBackWhatReachesItInTheApa7() { givesBack(references::Norm::Apa7); }

private:
    void givesBack(references::Norm norm)
    {
        QFETCH(QString, author);
        QFETCH(QString, pasted);
        QFETCH(QString, copied);
        frame->setNorm(norm);
        const references::Kind& kind = references::catalogue(norm).first();
        QWidget* window = frame->registry().show(kind.window);
        if (norm == references::Norm::Apa7)
            window->findChild<QLineEdit*>(u"txtTitulo"_s)->setText(u"Título"_s);
        window->findChild<QLineEdit*>(kind.fields.first().name)->setText(author);
        click(window, u"cmdResultado"_s);

        auto* box = window->findChild<QPlainTextEdit*>(u"txtResultado"_s);
        auto typeAndTakeBack = [box] {
            typeText(box, u"x"_s);
            QTest::keyClick(box, Qt::Key_Backspace);
            box->repaint(); // laid out as the user sees it
        };
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Right);
        typeAndTakeBack();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        box->repaint();
        typeAndTakeBack();
        click(window, u"cmdCopiar"_s);

        QHash<QString, QString> values{{kind.fields.first().name, author}};
        if (norm == references::Norm::Apa7)
            values.insert(u"txtTitulo"_s, u"Título"_s);
        const QString expected = references::composeReference(kind, values).text + copied;
        const QString clipboard = QApplication::clipboard()->text();
        qsizetype same = 0;
        while (same < std::min(expected.size(), clipboard.size()) && expected[same] == clipboard[same])
            ++same;
        QVERIFY2(clipboard == expected, qPrintable(u"first difference at %1 of %2"_s.arg(same).arg(expected.size())));
    }

private Q_SLOTS:
    // The result box against a model of the characters it should hold, edit by edit:
    // the shortest cases where they parted, then edits drawn at random.
    void resultBoxHoldsWhatItsModelHolds_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("expected"); // null: the model alone decides
        const QKeySequence backspace = Qt::Key_Backspace;
        auto atEnd = [](ModelledBox& box) { box.move(Qt::CTRL | Qt::Key_End); };
        // Deleting one of two line breaks in a row takes that one, however it is deleted.
        QTest::newRow("paste U+FDD1 U+2029, Backspace")
            << Script([=](ModelledBox& box) { box.paste(u"\uFDD1\u2029"_s), box.press(backspace); }) << u"\uFDD1"_s;
        QTest::newRow("paste U+FDD1 U+2029, Backspace, undo, redo") << Script([=](ModelledBox& box) {
            box.paste(u"\uFDD1\u2029"_s), box.press(backspace), box.undo(), box.redo();
        }) << u"\uFDD1"_s;
        QTest::newRow("cut U+2029 after U+FDD0") << Script([](ModelledBox& box) {
            box.setReference(u"a\uFDD0\u2029b"_s), box.select(2, 3), box.press(QKeySequence::Cut);
        }) << u"a\uFDD0b"_s;
        QTest::newRow("cut U+2029 after U+FDD0, undo") << Script([](ModelledBox& box) {
            box.setReference(u"a\uFDD0\u2029b"_s), box.select(2, 3), box.press(QKeySequence::Cut), box.undo();
        }) << u"a\uFDD0\u2029b"_s;
        QTest::newRow("Delete U+2029 after CR LF") << Script([](ModelledBox& box) {
            box.setReference(u"a\r\n\u2029b"_s), box.select(2, 2), box.press(QKeySequence::Delete);
        }) << u"a\r\nb"_s;
        QTest::newRow("paste LF U+FDD0, Shift+Up, Enter") << Script([](ModelledBox& box) {
            box.paste(u"\n\uFDD0"_s), box.move(Qt::SHIFT | Qt::Key_Up), box.enter();
        }) << u"\n\n"_s;
        QTest::newRow("Ctrl+Backspace U+2029 after U+FDD0") << Script([=](ModelledBox& box) {
            box.setReference(u"a\uFDD0\u2029"_s), atEnd(box), box.press(QKeySequence::DeleteStartOfWord);
        }) << u"a\uFDD0"_s;
        QTest::newRow("Ctrl+Delete U+FDD1 after U+2029") << Script([](ModelledBox& box) {
            box.setReference(u"a\u2029\uFDD1b"_s), box.select(2, 2), box.press(QKeySequence::DeleteEndOfWord);
        }) << u"a\u2029b"_s;
        QTest::newRow("type over U+2029 after U+FDD0") << Script([](ModelledBox& box) {
            box.setReference(u"a\uFDD0\u2029b"_s), box.select(2, 3), box.type(u"x"_s);
        }) << u"a\uFDD0xb"_s;
        QTest::newRow("paste over U+2029 after U+FDD0") << Script([](ModelledBox& box) {
            box.setReference(u"a\uFDD0\u2029b"_s), box.select(3, 2), box.paste(u"y"_s);
        }) << u"a\uFDD0yb"_s;
        // What an input method commits, and what AltGr types (Ctrl+Alt to Qt), is typing.
        QTest::newRow("input method commits U+2029")
            << Script([](ModelledBox& box) { box.commit(u"\u2029"_s); }) << u"\u2029"_s;
        QTest::newRow("input method commits LF after U+2029") << Script([=](ModelledBox& box) {
            box.setReference(u"a\u2029b"_s), atEnd(box), box.commit(u"\n"_s);
        }) << u"a\u2029b\n"_s;
        QTest::newRow("AltGr types U+2029 after LF") << Script([=](ModelledBox& box) {
            box.setReference(u"a\nb"_s), atEnd(box), box.type(u"\u2029"_s, Qt::ControlModifier | Qt::AltModifier);
        }) << u"a\nb\u2029"_s;
        QTest::newRow("AltGr types @") << Script([=](ModelledBox& box) {
            box.setReference(u"a"_s), atEnd(box), box.type(u"@"_s, Qt::ControlModifier | Qt::AltModifier);
        }) << u"a@"_s;
        // Characters, not lines: a CR break and an LF break read back as CR LF.
        QTest::newRow("Enter after a CR break, Backspace") << Script([=](ModelledBox& box) {
            box.setReference(u"a\r"_s), atEnd(box), box.enter(), box.type(u"b"_s), box.press(backspace),
                box.press(backspace);
        }) << u"a\r"_s;
        // Cut and pasted back in the box, a line break stays as it was.
        QTest::newRow("cut CR LF, paste at the end") << Script([=](ModelledBox& box) {
            box.setReference(u"a\r\nb"_s), box.select(1, 2), box.press(QKeySequence::Cut), atEnd(box), box.paste();
        }) << u"ab\r\n"_s;
        QTest::newRow("copy CR, paste over b") << Script([](ModelledBox& box) {
            box.setReference(u"a\rb"_s), box.select(1, 2), box.copy(), box.select(2, 3), box.paste();
        }) << u"a\r\r"_s;
        QTest::newRow("4,000 edits at random") << randomEdits(15, 4000) << QString();
    }

    void resultBoxHoldsWhatItsModelHolds() { holdsWhatItsModelHolds(false); }

    // The same with references in italics, as the 7th edition composes them.
    void resultBoxHoldsWhatItsModelHoldsWithItalics_data() { resultBoxHoldsWhatItsModelHolds_data(); }
    void resultBoxHoldsWhatItsModelHoldsWithItalics() { holdsWhatItsModelHolds(true); }

private:
    void holdsWhatItsModelHolds(bool italics)
    {
        QFETCH(Script, script);
        QFETCH(QString, expected);
        ModelledBox box(italics);
        script(box);
        QVERIFY2(box.disagreement().isEmpty(), qPrintable(box.disagreement()));
        if (!expected.isNull())
            QCOMPARE(box.box().text(), expected);
    }

};

QTEST_MAIN(TestResultBox)
#include "test_resultbox.moc"
