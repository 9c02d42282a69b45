/*
 * Tests DecodeJpeg against the splash picture bundled as the Qt resource ":/pictures/Logo.jpg".
 * SplashBytes returns an empty array when the resource cannot be opened, and the first test
 * rejects that before decoding. The decoded image is compared with Qt's own decoder, damaged
 * inputs must give a null image, and a file cut in half must still decode at full size.
 */
#include "platform/Jpeg.h"

#include <QFile>
#include <QtTest>

namespace {

QByteArray SplashBytes() {
    QFile file(QStringLiteral(":/pictures/Logo.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class JpegTest : public QObject {
    Q_OBJECT
private slots:
    void decodesTheSplashLikeQtsOwnDecoder() {
        const QByteArray bytes = SplashBytes();
        QVERIFY(!bytes.isEmpty());
        const QImage image = DecodeJpeg(bytes);
        QCOMPARE(image.size(), QSize(800, 600));
        // Qt's plugin rests on the same library: the channels must match (not swapped).
        const QImage reference = QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGBX8888);
        QCOMPARE(reference.size(), image.size());
        int worst = 0;
        // Sampling every 7th row and 5th column covers 86 rows by 160 columns, 13760 pixels. worst
        // keeps the largest single-channel difference, which may be at most 2.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 5) {
                const QColor a = image.pixelColor(x, y), b = reference.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    // "header only" keeps the first 20 bytes. "markers overwritten" keeps the first two bytes and
    // fills the next 200 with 0xFF.
    void damagedDataGivesANullImage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is no JPEG at all");
        QTest::newRow("header only") << SplashBytes().left(20);
        QByteArray broken = SplashBytes();
        broken.replace(2, 200, QByteArray(200, '\xff'));
        QTest::newRow("markers overwritten") << broken;
    }
    void damagedDataGivesANullImage() {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodeJpeg(bytes).isNull());
    }

    void truncatedPictureStillDecodes() {
        // libjpeg pads a cut-off scan; the picture keeps its size.
        const QByteArray bytes = SplashBytes();
        // Half the file, decoded, still reports the full 800 by 600 size.
        QCOMPARE(DecodeJpeg(bytes.left(bytes.size() / 2)).size(), QSize(800, 600));
    }
};

QTEST_MAIN(JpegTest)
#include "JpegTest.moc"
