// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cover picture at the size the cover page shows it (run by make-cover.sh).
//   scale_cover INPUT OUTPUT WIDTH HEIGHT
// Scales INPUT to fit WIDTH x HEIGHT, keeping its proportions, with Qt's smooth scaling
// (the very call the cover page would make) and writes it as PNG. The program then
// decodes a small PNG at start-up instead of loading the JPEG plugin and decoding and
// scaling 571 x 1061 pixels, and shows the same pixels.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fputs("usage: scale_cover INPUT OUTPUT WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "scale_cover: cannot read %s\n", argv[1]);
        return 1;
    }
    const QSize box(std::atoi(argv[3]), std::atoi(argv[4]));
    const QImage shown = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!shown.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "scale_cover: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
