// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtualdisplay.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

QString VirtualDisplay::start(int first)
{
    int display = first;
    // A number counts as taken when either its socket or its lock file exists: with
    // /tmp/.X11-unix/X93 present, start(93) goes on to 94.
    while (QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)) || QFile::exists(u"/tmp/.X%1-lock"_s.arg(display)))
        ++display;
    m_xvfb.start(u"Xvfb"_s, {u":%1"_s.arg(display), u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
    // waitForStarted only says the process launched; the socket appearing within 10 seconds is the
    // sign that Xvfb takes connections, else the name is empty.
    if (!m_xvfb.waitForStarted()
        || !QTest::qWaitFor([&] { return QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)); }, 10000))
        return {};
    return u":%1"_s.arg(display);
}

void VirtualDisplay::stop()
{
    if (m_xvfb.state() == QProcess::NotRunning)
        return;
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}
