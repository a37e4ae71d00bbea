// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program built for this machine (CITANDRO_EXECUTABLE), started natively.
#include "harness.h"

#include <QFile>

#include <unistd.h>

#include <vector>

namespace {

class NativeLauncher : public Launcher {
public:
    void start(QProcess& program, const QStringList& arguments, ArgumentVector argv) const override
    {
        // QProcess always passes the program's name: for none, the child runs the program
        // itself, the last thing it does before QProcess would.
        const QByteArray path = QFile::encodeName(QStringLiteral(CITANDRO_EXECUTABLE));
        QByteArrayList variables;
        for (const QString& variable : program.processEnvironment().toStringList())
            variables << variable.toLocal8Bit();
        std::vector<char*> environment;
        for (QByteArray& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        if (argv == NoArgumentVector)
            program.setChildProcessModifier([&] {
                char* none[] = {nullptr};
                ::execve(path.constData(), none, environment.data());
                ::_exit(127);
            });
        program.start(QFile::decodeName(path), arguments);
        program.setChildProcessModifier({});
    }
};

} // namespace

Launcher& programLauncher()
{
    static NativeLauncher launcher;
    return launcher;
}
