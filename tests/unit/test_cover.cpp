// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cover pictures the program carries (cover.png, cover@2x.png) are the drawing,
// cover.jpg, scaled as the cover page would scale it: a drawing changed without
// running make-cover.sh again shows here, not as a stale cover page.
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCover : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownPictureIsTheDrawingScaled_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("box"); // the place on the cover page, in device pixels
        QTest::newRow("scale 1") << u"cover.png"_s << QSize(121, 241);
        QTest::newRow("scale 2") << u"cover@2x.png"_s << QSize(242, 482);
    }

    void shownPictureIsTheDrawingScaled()
    {
        QFETCH(QString, file);
        QFETCH(QSize, box);
        const QImage drawing(QStringLiteral(IMAGES_DIR "/cover.jpg"));
        QVERIFY2(!drawing.isNull(), "cover.jpg cannot be read");
        QImage shown(QStringLiteral(IMAGES_DIR "/") + file);
        QVERIFY2(!shown.isNull(), qPrintable(file + u" cannot be read"_s));
        shown.setDevicePixelRatio(1); // the pixels only, not what "@2x" tells Qt
        const QImage expected = drawing.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_GUILESS_MAIN(TestCover)
#include "test_cover.moc"
