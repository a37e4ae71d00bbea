// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the install tests share: the build as `cmake --install` and `cpack -G DEB` leave
// it in STAGE_DIR (the CTest fixture install_staged, tests/install/stage.cmake), and a
// way to run the tools that read it.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace staged {

using namespace Qt::StringLiterals;

inline const QString appId = u"io.github.citandro.citandro"_s;
inline const QString metainfo = u"share/metainfo/%1.metainfo.xml"_s.arg(appId);
inline const QString desktopFile = u"share/applications/%1.desktop"_s.arg(appId);
inline const QString changelog = u"share/doc/citandro/changelog.gz"_s;
inline const QString lintianOverrides = u"share/lintian/overrides/citandro"_s;

struct Run {
    bool ok;
    QString output; // standard output
    QString errors; // standard error
    QString all() const { return output + errors; }
};

inline Run run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(180000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline QString readText(const QString& file)
{
    if (file.endsWith(u".gz"_s))
        return run(u"gzip"_s, {u"-dc"_s, file}).output;
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// An installed file, under the prefix the fixture installed into (its share/, bin/...).
inline QString installed(const QString& path)
{
    return QStringLiteral(STAGE_DIR) + u"/root/"_s + path;
}

// The Debian package the fixture made, or nothing.
inline QString package()
{
    const QDir folder(QStringLiteral(STAGE_DIR) + u"/package"_s);
    const QStringList debs = folder.entryList({u"*.deb"_s}, QDir::Files);
    return debs.size() == 1 ? folder.filePath(debs.first()) : QString();
}

} // namespace staged
