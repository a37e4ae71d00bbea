// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programtest.h"

#include <QTest>

void ProgramTest::initTestCase()
{
    const QString failure = desktop.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ProgramTest::init()
{
    const QString failure = desktop.atCover(program, frame);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ProgramTest::cleanup()
{
    if (QTest::currentTestFailed())
        VirtualDesktop::killLeftover(program);
}

// The last program ends as a user ends it: Archivo > Salir, at once and quietly.
void ProgramTest::cleanupTestCase()
{
    QString failure;
    if (program.state() == QProcess::Running) {
        desktop.focus(frame);
        failure = desktop.endBySalir(program);
    }
    VirtualDesktop::killLeftover(program);
    desktop.stop();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}
