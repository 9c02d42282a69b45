/*
 * Checks the colour type in three areas. The first is BlendColor's integer step between two
 * colours. The second is how system colour codes stay apart from RGB values yet resolve to them.
 * The third is converting colours to and from text, either a constant name or #RRGGBB hex. Each
 * _data slot feeds rows to the test slot of the same name. VariantConvertsNames calls
 * RegisterColorConversions before it asks QVariant to convert.
 */
#include "controls/Color.h"

#include "ColorPrinting.h"

#include <QTest>
#include <QVariant>

class ColorTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a colour pair, a step k of n and the expected result. Each channel must equal
    // from + k * (to - from) / n, with k held to n and n of 0 giving from.
    void BlendColor_data() {
        QTest::addColumn<TColor>("from");
        QTest::addColumn<TColor>("to");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<TColor>("expected");
        // 255 + 1 * (192 - 255) / 4 = 239.25 and 0 + 2 * 192 / 3 = 128: the raised bevel over silver.
        QTest::newRow("white to silver 1/4")
            << clWhite << clSilver << 1 << 4 << TColor::FromRgb(239, 239, 239);
        QTest::newRow("black to silver 2/3")
            << clBlack << clSilver << 2 << 3 << TColor::FromRgb(128, 128, 128);
        // 255 + 1 * (0 - 255) / 3 = 255 - 85 = 170 exactly, with nothing to truncate.
        QTest::newRow("white to black 1/3") << clWhite << clBlack << 1 << 3 << TColor::FromRgb(170, 170, 170);
        // 255 - 127 / 5 = 229.6 is truncated, not rounded.
        QTest::newRow("sand light") << clWhite << clOlive << 1 << 5 << TColor::FromRgb(229, 229, 204);
        // Channels are blended on their own: 10 to 20 at half is 15, 100 to 50 is 75, and 200 to 0
        // is 100.
        QTest::newRow("channels apart") << TColor::FromRgb(10, 100, 200) << TColor::FromRgb(20, 50, 0) << 1
                                        << 2 << TColor::FromRgb(15, 75, 100);
        // 100 + 1 * (0 - 100) / 3 = 66.67: truncation toward zero, on each channel.
        QTest::newRow("down a third")
            << TColor::FromRgb(100, 100, 100) << clBlack << 1 << 3 << TColor::FromRgb(66, 66, 66);
        QTest::newRow("k = 0 is from") << clRed << clBlue << 0 << 7 << clRed;
        QTest::newRow("k = n is to") << clRed << clBlue << 7 << 7 << clBlue;
        // k above n does not extrapolate past to: 3 of 2 yields to itself.
        QTest::newRow("beyond the end is clamped") << clBlack << clWhite << 3 << 2 << clWhite;
        // n of 0 would be a division by zero, so from comes back unchanged.
        QTest::newRow("no divisor gives from") << clLime << clBlack << 1 << 0 << clLime;
        // The blend works on the RGB values both system colours resolve to, not on their negative
        // codes.
        QTest::newRow("system colours resolved")
            << clBtnShadow << clBtnHighlight << 1 << 2 << TColor::FromRgb(191, 191, 191);
    }

    void BlendColor() {
        QFETCH(TColor, from);
        QFETCH(TColor, to);
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(TColor, expected);
        // The :: is needed because this slot's own name hides the free BlendColor inside the
        // class.
        QCOMPARE(::BlendColor(from, to, k, n), expected);
    }

    // System colours carry negative codes, so none can equal an RGB code, while Resolved() still
    // maps them to an RGB colour.
    void SystemCodesStayApartFromRgb() {
        QVERIFY(clBtnFace.IsSystem());
        QVERIFY(!clSilver.IsSystem());
        QVERIFY(clBtnFace != clSilver);
        QCOMPARE(clBtnFace.Resolved(), clSilver);
        QVERIFY(clBtnFace.Code() < 0);
        QCOMPARE(clSilver.Code(), 0xC0C0C0);
        // Red lands in the low byte and blue in the high byte.
        QCOMPARE(TColor::FromRgb(1, 2, 3).Code(), 0x030201);
        QCOMPARE(clWindowFrame.ToQColor(), QColor(0, 0, 0));
        QCOMPARE(clBtnHighlight.ToQColor(), QColor(255, 255, 255));
    }

    // Valid text is a known constant in any letter case, or # followed by exactly six hex digits.
    // For invalid rows the expected colour is a default that is never compared.
    void ParseColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<TColor>("expected");
        QTest::newRow("constant") << "clSilver" << true << clSilver;
        QTest::newRow("any case") << "CLLIME" << true << clLime;
        QTest::newRow("system constant") << "clBtnFace" << true << clBtnFace;
        QTest::newRow("hex") << "#FF8000" << true << TColor::FromRgb(255, 128, 0);
        QTest::newRow("lower-case hex") << "#0a0b0c" << true << TColor::FromRgb(10, 11, 12);
        QTest::newRow("unknown name") << "clMauve" << false << TColor();
        QTest::newRow("short hex") << "#FFF" << false << TColor();
        QTest::newRow("not hex") << "#GG0000" << false << TColor();
        QTest::newRow("signed hex") << "#+12345" << false << TColor();
        QTest::newRow("empty") << "" << false << TColor();
    }

    void ParseColor() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(TColor, expected);
        // ::ParseColor for the same name-hiding reason as ::BlendColor. An empty optional means
        // the text was refused.
        const std::optional<TColor> color = ::ParseColor(text);
        QCOMPARE(color.has_value(), valid);
        // The value is read only when the row is valid, since dereferencing an empty optional is
        // undefined.
        if (valid)
            QCOMPARE(*color, expected);
    }

    // ColorName gives the constant's name for named colours and upper-case #RRGGBB otherwise.
    // Parsing that text returns the same colour.
    void NamesGoBothWays() {
        QCOMPARE(ColorName(clBtnShadow), QString("clBtnShadow"));
        QCOMPARE(ColorName(TColor::FromRgb(1, 2, 254)), QString("#0102FE"));
        QCOMPARE(::ParseColor(ColorName(TColor::FromRgb(1, 2, 254))), TColor::FromRgb(1, 2, 254));
    }

    void VariantConvertsNames() {
        // Installs the QVariant conversions between text and TColor used below. A name that does
        // not parse makes convert return false.
        RegisterColorConversions();
        QVariant name(QStringLiteral("clGray"));
        QVERIFY(name.convert(QMetaType::fromType<TColor>()));
        QCOMPARE(name.value<TColor>(), clGray);
        QVariant bad(QStringLiteral("grey-ish"));
        QVERIFY(!bad.convert(QMetaType::fromType<TColor>()));
        QCOMPARE(QVariant::fromValue(clInfoBk).toString(), QString("clInfoBk"));
    }
};

QTEST_MAIN(ColorTest)
#include "ColorTest.moc"
