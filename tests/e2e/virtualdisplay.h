// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual X display (Xvfb) of the end-to-end tests' own, on a number nobody uses.
#pragma once

#include <QProcess>
#include <QString>

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { stop(); }

    // Starts Xvfb on the first free display number from `first` on and returns its name
    // (":93"), once it takes connections; empty if it would not start.
    QString start(int first);
    void stop();

private:
    QProcess m_xvfb;
};
