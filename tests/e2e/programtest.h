// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an end-to-end test of the program starts from, for the test classes that derive
// from it: the launcher's display, brought up once (a bare X server for the desktop
// builds, the browser for the page); the program at its cover page before each test
// function, started if it is not running; a function either leaves the cover page in
// front or ends the program, and one that failed leaves no program behind. So any
// function runs alone (-functions, ctest -R) and in any order.
#pragma once

#include "desktop.h"

#include <QObject>
#include <QProcess>

class ProgramTest : public QObject {
    Q_OBJECT

protected:
    VirtualDesktop desktop;
    QProcess program;
    QString frame; // the frame's window id

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};
