// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every reference kind on the real program, by keyboard alone: chosen from the menus by
// its access keys, its fields typed, the reference composed and copied, read back from
// the clipboard by another process; then closed, and reopened empty. Run against the
// program of this machine and against citandro.exe under Wine.
#include "desktop.h"
#include "references/catalogue.h"
#include "references/compose.h"
#include "shell/menutable.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QChar accessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

// The keys a user types to choose a menu entry, from the menu table: Alt with the menu
// bar's access key, then the entries' keys down the submenus. A key that several
// entries of one menu share marks the next of them at each press, and Return chooses;
// on the menu bar, after Alt alone, it opens the next menu that has it.
QStringList keysFor(const QString& entryName)
{
    QList<const shell::MenuEntry*> path;
    for (QString name = entryName; !name.isEmpty();) {
        const shell::MenuEntry* entry = nullptr;
        for (const shell::MenuEntry& e : shell::menuTable())
            if (e.name == name)
                entry = &e;
        if (!entry)
            return {};
        path.prepend(entry);
        name = entry->parent;
    }
    QStringList keys;
    for (const shell::MenuEntry* entry : std::as_const(path)) {
        const QChar key = accessKey(entry->caption);
        int rank = 0, sharing = 0; // among the entries of its menu with that key
        for (const shell::MenuEntry& e : shell::menuTable()) {
            if (e.parent != entry->parent || accessKey(e.caption) != key)
                continue;
            if (&e == entry)
                rank = sharing;
            ++sharing;
        }
        const QString k(key);
        if (entry->parent.isEmpty()) {
            keys << (rank == 0 ? QStringList{u"alt+"_s + k} : QStringList{u"alt"_s} + QStringList(rank, k));
        } else if (sharing == 1) {
            keys << k;
        } else {
            keys << QStringList(rank + 1, k) << u"Return"_s;
        }
    }
    return keys;
}

} // namespace

class TestEveryKind : public QObject {
    Q_OBJECT

    VirtualDesktop desktop; // a bare X server
    QProcess program;
    QString frame;

    void closeKind()
    {
        desktop.keys({u"Tab"_s, u"space"_s}); // "Salir": the cover page is back in front
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), u"Citandro - [Portada]"_s, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString failure = desktop.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        frame = desktop.startProgram(program);
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), u"Citandro - [Portada]"_s, 20000);
    }

    void cleanupTestCase()
    {
        if (program.state() == QProcess::Running) {
            desktop.focus(frame);
            const QString failure = desktop.endBySalir(program);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        VirtualDesktop::killLeftover(program);
        desktop.stop();
    }

    void kind_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("keys");
        for (const references::Kind& kind : references::catalogue()) {
            QString entry;
            for (const shell::MenuEntry& e : shell::menuTable())
                if (e.action == shell::MenuAction::Show && e.target == kind.window)
                    entry = e.name;
            QTest::newRow(qPrintable(kind.window)) << kind.window << keysFor(entry);
        }
    }

    // Each field holds its own text, the first one letters beyond ASCII and markup
    // characters; the clipboard holds the kind's reference of exactly those texts.
    // Reopened, the window composes the reference of empty fields.
    void kind()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, keys);
        QVERIFY2(program.state() == QProcess::Running, "the program ended early");
        QVERIFY(!keys.isEmpty());
        const references::Kind& kind = *references::findKind(window);
        const QString title = u"Citandro - [%1]"_s.arg(kind.caption);

        QStringList texts;
        QHash<QString, QString> values;
        for (const references::Field& f : kind.fields) {
            texts << (texts.isEmpty() ? u"Peña & <Núñez>, "_s : QString()) + f.name.mid(3) + u" 1"_s;
            values.insert(f.name, texts.last());
        }
        desktop.focus(frame);
        desktop.keys(keys);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), title, 10000);
        desktop.fillComposeAndCopy(texts);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), references::compose(kind.composition, values), 10000);
        closeKind();

        desktop.keys(keys);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), title, 10000);
        desktop.fillComposeAndCopy(QStringList(kind.fields.size(), QString()));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), references::compose(kind.composition, {}), 10000);
        closeKind();
    }
};

QTEST_GUILESS_MAIN(TestEveryKind)
#include "test_e2e_kinds.moc"
