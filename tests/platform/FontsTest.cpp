/*
 * Checks the font substitutes installed once for the run. The Windows families named in layouts
 * must resolve to Liberation fonts. LayoutFont must keep the requested pixel size, weight and
 * slant, and the default layout font must be 11 pixels. The Times New Roman substitute must cover
 * Cyrillic letters, including Ё and ё.
 */
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QtTest>

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    // Substitutes are installed before any row resolves a family, because QFontInfo reports the
    // font actually matched.
    void initTestCase() { InstallFontSubstitutes(); }

    void layoutFamiliesResolveToMetricTwins_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void layoutFamiliesResolveToMetricTwins() {
        QFETCH(QString, family);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(LayoutFont(family, 13)).family(), installed);
    }

    void layoutFontKeepsPixelHeightAndStyle() {
        const QFont font = LayoutFont(QStringLiteral("Arial"), 19, true, true);
        QCOMPARE(font.pixelSize(), 19);
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        // QFontInfo checks the matched font, not just the request, so a substitute that cannot
        // give 19 pixels fails here.
        QCOMPARE(QFontInfo(font).pixelSize(), 19);
        QCOMPARE(DefaultLayoutFont().pixelSize(), 11);
    }

    void cyrillicIsCovered() {
        const QFontMetrics metrics(LayoutFont(QStringLiteral("Times New Roman"), 13));
        for (const QChar ch : QStringLiteral("АаЯяЁё"))
            QVERIFY(metrics.inFont(ch));
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
