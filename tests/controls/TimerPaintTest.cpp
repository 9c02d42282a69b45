/*
 * Checks how TdxfTimer paints each display style (text, seven-segment indicator, revolving drum
 * and hourglass) together with its bevels, border rings and single border, by reading chosen
 * pixels of its rendered picture. MakeBare drops both bevels so the face fills the control, and
 * Indicator renders digits in lime on black with a fixed font. SegmentThickness repeats the
 * stroke-width rule the indicator must keep. TextRows and Shifted turn drum pictures into sets of
 * rows that hold text, so a rolling drum can be predicted from two still ones. Hourglass tests
 * call Start before rendering and Stop afterwards, because only a running timer shows the falling
 * stream.
 */
#include "ColorPrinting.h"
#include "MainClock.h"
#include "WidgetPictures.h"
#include "controls/DxfTimer.h"
#include "controls/GdiCanvas.h"

#include <QTest>
#include <bitset>
#include <climits>

namespace {

// Converts a picture's pixel to TColor, dropping alpha, so it can be compared with the named
// colours.
TColor PixelColor(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return TColor::FromRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// A bare face: no bevels, no border, so the inner rectangle is the whole control.
void MakeBare(TdxfTimer& timer, QSize size) {
    timer.resize(size);
    // With both bevels off and no border set, the face starts at pixel (0, 0), which the centred
    // cell positions below rely on.
    timer.setBevelOuter(TdxfTimer::bvNone);
    timer.setBevelInner(TdxfTimer::bvNone);
}

// Lime digits on black in bold 40-pixel DejaVu Sans, the inner rectangle the whole control.
const QFont IndicatorFont = LayoutFont("DejaVu Sans", 40, true);

// The count is the elapsed seconds shown through the format.
QImage Indicator(QSize size, const QString& format, int count) {
    TdxfTimer timer;
    MakeBare(timer, size);
    timer.setDisplayStyle(TdxfTimer::tsIndicator);
    timer.setDisplayFormat(format);
    timer.setColor(clBlack);
    timer.setFontColor(clLime);
    timer.setFont(IndicatorFont);
    timer.setElapsedSeconds(count);
    return Rendered(timer);
}

// Segments are a ninth of the cell height thick, made odd, at least 1.
int SegmentThickness(int cellHeight) {
    // Worked through: a 40-pixel cell gives 4, made odd as 3; 47 gives 5 and stays 5; 8 gives 0,
    // which becomes -1 and is raised to 1.
    const int t = cellHeight / 9;
    return std::max(t % 2 == 0 ? t - 1 : t, 1);
}

// Sand is olive shaded from a light olive: equal red and green, less blue.
bool IsSand(QRgb pixel) {
    // Silver, black and white all have blue equal to red, so none of them counts as sand.
    return qRed(pixel) == qGreen(pixel) && qBlue(pixel) < qRed(pixel);
}

// Rows of the drum holding text pixels between two columns.
std::bitset<64> TextRows(const QImage& image, int fromColumn, int toColumn, TColor text) {
    // The bitset holds 64 rows, and the drum pictures used here are 40 high.
    std::bitset<64> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromColumn; x < toColumn; ++x)
            if (PixelColor(image, x, y) == text)
                rows.set(y);
    return rows;
}

std::bitset<64> Shifted(std::bitset<64> rows, int by, int height) {
    // A positive `by` moves text down to higher rows, and a negative one moves it up. Rows pushed
    // below 0 are lost, and rows at or past `height` are cleared, so for height 40 row 30 shifted
    // by 16 lands on 46 and is dropped.
    std::bitset<64> shifted = by >= 0 ? rows << by : rows >> -by;
    for (int y = height; y < 64; ++y)
        shifted.reset(y);
    return shifted;
}

} // namespace

class TimerPaintTest : public QObject {
    Q_OBJECT

private slots:
    void FrameRings_data() {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<TColor>("expected");
        // The two bevel shades shared by all rows.
        const TColor light = TColor::FromRgb(239, 239, 239), dark = TColor::FromRgb(128, 128, 128);
        // Main clock, from the outside in: raised bevel, silver ring, lowered bevel, black face.
        QTest::newRow("clock outer top") << "clock" << QPoint(70, 0) << light;
        QTest::newRow("clock outer left") << "clock" << QPoint(0, 18) << light;
        QTest::newRow("clock outer bottom") << "clock" << QPoint(70, 35) << dark;
        // Column 142 and row 35 are the main clock's last ones, its outer edge.
        QTest::newRow("clock outer right") << "clock" << QPoint(142, 18) << dark;
        // The bottom-left and top-right corner pixels take the dark shade, and only the top-left
        // one takes the light shade.
        QTest::newRow("clock outer bottom-left corner") << "clock" << QPoint(0, 35) << dark;
        QTest::newRow("clock outer top-right corner") << "clock" << QPoint(142, 0) << dark;
        QTest::newRow("clock outer top-left corner") << "clock" << QPoint(0, 0) << light;
        QTest::newRow("clock ring top") << "clock" << QPoint(70, 1) << clSilver;
        QTest::newRow("clock ring right") << "clock" << QPoint(141, 18) << clSilver;
        QTest::newRow("clock inner top") << "clock" << QPoint(70, 2) << dark;
        QTest::newRow("clock inner left") << "clock" << QPoint(2, 18) << dark;
        QTest::newRow("clock inner bottom") << "clock" << QPoint(70, 33) << light;
        QTest::newRow("clock inner right") << "clock" << QPoint(140, 18) << light;
        QTest::newRow("clock face") << "clock" << QPoint(3, 3) << clBlack;
        // As created: raised and lowered bevels over silver, no ring.
        QTest::newRow("default outer top") << "default" << QPoint(40, 0) << light;
        // A new timer has a raised outer bevel and a lowered inner one, each one pixel wide, over
        // a silver face, so row 24 is the outer bevel's bottom edge.
        QTest::newRow("default inner top") << "default" << QPoint(40, 1) << dark;
        QTest::newRow("default inner bottom") << "default" << QPoint(40, 23) << light;
        QTest::newRow("default outer bottom") << "default" << QPoint(40, 24) << dark;
        QTest::newRow("default face") << "default" << QPoint(2, 2) << clSilver;
        // Single border: a window-frame line outside the client area.
        QTest::newRow("single border") << "single" << QPoint(40, 0) << clBlack;
        QTest::newRow("single border left") << "single" << QPoint(0, 12) << clBlack;
        // The raised bevel starts just inside the single black line.
        QTest::newRow("single then bevel") << "single" << QPoint(40, 1) << light;
        // Another border colour tints the bevels: white -> navy 1/4, black -> navy 2/3.
        QTest::newRow("navy outer top") << "navy" << QPoint(40, 0) << TColor::FromRgb(191, 191, 223);
        // Navy is (0, 0, 128). A quarter of the way from white gives 255 - 255/4 = 191 for red and
        // green and 255 - 127/4 = 223 for blue. Two thirds of the way from black gives 128 * 2/3 =
        // 85 for blue.
        QTest::newRow("navy outer bottom") << "navy" << QPoint(40, 24) << TColor::FromRgb(0, 0, 85);
        // The hourglass draws no frame rings, so the left edge halfway down shows the silver face.
        QTest::newRow("hourglass has no frame") << "hourglass" << QPoint(0, 45) << clSilver;
    }

    void FrameRings() {
        QFETCH(QString, look);
        QFETCH(QPoint, at);
        QFETCH(TColor, expected);
        TdxfTimer timer;
        // Each look changes one thing on a new timer; "default" changes nothing.
        if (look == "clock") {
            MakeMainClock(timer);
        } else if (look == "single") {
            timer.setBorderStyle(TdxfTimer::bsSingle);
        } else if (look == "navy") {
            timer.setBorderColor(clNavy);
        } else if (look == "hourglass") {
            timer.resize(60, 90);
            timer.setEndSec(30);
            timer.setDisplayStyle(TdxfTimer::tsHourGlass);
        }
        // Every look shows the same count.
        timer.setElapsedSeconds(4567);
        QCOMPARE(PixelColor(Rendered(timer), at.x(), at.y()), expected);
    }

    void MainClockShowsItsDigits() {
        TdxfTimer timer;
        MakeMainClock(timer);
        // The count is 34088 seconds. More than 500 lime pixels must appear inside the face, in
        // rows 3 to 32 and columns 3 to 139.
        timer.setElapsedSeconds(8 * 3600 + 88 * 60 + 8);
        const QImage image = Rendered(timer);
        int lime = 0;
        for (int y = 3; y < 33; ++y)
            for (int x = 3; x < 140; ++x)
                lime += PixelColor(image, x, y) == clLime;
        QVERIFY(lime > 500);
    }

    void SegmentsOfADigitCell_data() {
        QTest::addColumn<int>("digit");
        for (int digit = 0; digit <= 9; ++digit)
            QTest::addRow("%d", digit) << digit;
    }

    void SegmentsOfADigitCell() {
        QFETCH(int, digit);
        // Bit i of a digit's mask tells whether segment i, checked at segmentMiddles[i], must be
        // lime.
        const int masks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        // A one-character format in an 80 by 64 face, with the count equal to the digit under
        // test.
        const QImage image = Indicator(QSize(80, 64), "s", digit);

        // The cell is as wide as "H" and as high as the font, centred.
        const QFontMetrics metrics(IndicatorFont);
        const int height = metrics.height(), width = metrics.horizontalAdvance("H");
        // The cell is centred: its top is (64 - h) / 2 and its left (80 - w) / 2, using integer
        // division.
        const int top = (64 - height) / 2, x = (80 - width) / 2;
        const int t = SegmentThickness(height);
        // At least 3 keeps t / 2 at or above 1, so the probes across a stroke test its width and
        // not its middle pixel twice.
        QVERIFY(t >= 3);
        // The centre lines of the strokes lie t pixels inside the cell on every side.
        const int left = x + t, upper = top + t, right = x + width - t, lower = top + height - t;
        const int middle = upper + (lower - upper) / 2, centre = (left + right) / 2;
        // Each point is the middle of one stroke's centre line, in the order top, upper right,
        // lower right, bottom, lower left, upper left, middle.
        const QPoint segmentMiddles[7] = {
            {centre, upper}, {right, (upper + middle) / 2}, {right, (middle + lower) / 2},
            {centre, lower}, {left, (middle + lower) / 2},  {left, (upper + middle) / 2},
            {centre, middle}};
        for (int bit = 0; bit < 7; ++bit) {
            const QPoint at = segmentMiddles[bit];
            // `1 << bit` binds before `&`, so this tests the segment's own bit.
            const TColor expected = masks[digit] & 1 << bit ? clLime : clBlack;
            QVERIFY2(PixelColor(image, at.x(), at.y()) == expected,
                     qPrintable(QString("segment %1").arg(bit)));
            // A stroke is t pixels thick across its line.
            const QPoint across =
                bit == 1 || bit == 2 || bit == 4 || bit == 5 ? QPoint(t / 2, 0) : QPoint(0, t / 2);
            QCOMPARE(PixelColor(image, at.x() + across.x(), at.y() + across.y()), expected);
            QCOMPARE(PixelColor(image, at.x() - across.x(), at.y() - across.y()), expected);
            // One pixel beyond half the thickness must be black on both sides: with t = 5, offsets
            // of 2 are lit and offsets of 3 are not.
            const QPoint outside = across + (across.x() ? QPoint(1, 0) : QPoint(0, 1));
            QCOMPARE(PixelColor(image, at.x() + outside.x(), at.y() + outside.y()), clBlack);
            QCOMPARE(PixelColor(image, at.x() - outside.x(), at.y() - outside.y()), clBlack);
        }
        // Nothing lit outside the cell.
        for (int y = 0; y < 64; ++y)
            for (int column : {x - 1, x + width})
                QCOMPARE(PixelColor(image, column, y), clBlack);
    }

    void ColonIsTextBetweenDigitCells() {
        const QImage image = Indicator(QSize(140, 64), "s:s", 8);

        const QFontMetrics metrics(IndicatorFont);
        const int width = metrics.horizontalAdvance("H"), colon = metrics.horizontalAdvance(":");
        // Two digit cells with a colon cell between them, all centred together in the 140-pixel
        // face.
        const int x = (140 - (2 * width + colon)) / 2;
        // The colon's glyph lies in its own cell, between the two digit cells.
        QRect colonPixels;
        // The search stays one pixel in from each side of the colon's cell, so strokes of the
        // neighbouring digit cells are not counted.
        for (int y = 0; y < 64; ++y)
            for (int column = x + width + 1; column < x + width + colon - 1; ++column)
                if (PixelColor(image, column, y) == clLime)
                    colonPixels |= QRect(column, y, 1, 1);
        QVERIFY(colonPixels.height() > 0);
        // The colon is drawn as a text glyph, not as full-height segments, so its lit rows span
        // less than half the line height plus 2.
        QVERIFY(colonPixels.height() < metrics.height() / 2 + 2);
        // The second digit's cell starts after the colon's width: its top segment is lit in the middle.
        const int height = metrics.height();
        const int t = SegmentThickness(height);
        const int secondLeft = x + width + colon;
        // The middle of the second cell's top stroke, at row top + t, must be lit where the second
        // cell starts after the colon's width.
        QCOMPARE(PixelColor(image, secondLeft + width / 2, (64 - height) / 2 + t), clLime);
    }

    void DrumRollsOnlyTheChangedCharacters_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("step");
        // Steps 1, 4 and 9 are partway through the roll, and 10 is its end, where only the new
        // text shows.
        for (const int step : {1, 4, 9, 10}) {
            QTest::addRow("forward, step %d", step) << int(TdxfTimer::isForward) << step;
            QTest::addRow("back, step %d", step) << int(TdxfTimer::isBack) << step;
        }
    }

    void DrumRollsOnlyTheChangedCharacters() {
        QFETCH(int, direction);
        QFETCH(int, step);
        // Builds a drum showing `previous` rolling towards the text for shownSeconds, with
        // drumStep of 10 steps done. A backward timer counts down from its one-minute end, so 60 -
        // shownSeconds elapsed still shows shownSeconds.
        const auto drum = [&](const QString& previous, int shownSeconds, int drumStep) {
            TdxfTimer timer;
            MakeBare(timer, QSize(120, 40));
            timer.setFont(LayoutFont("DejaVu Sans", 20));
            timer.setFontColor(clRed);
            timer.setDisplayFormat("ss");
            timer.setEndMin(1);
            timer.setIncrementStyle(TdxfTimer::TdxfIncrementStyle(direction));
            timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
            timer.setElapsedSeconds(direction == TdxfTimer::isBack ? 60 - shownSeconds : shownSeconds);
            timer.setPreviousText(previous);
            timer.setDrumStep(drumStep);
            return Rendered(timer);
        };
        // Two cells: columns 0..59 and 61..119, the middle rows curved up to 5 pixels left.
        const int firstCell = 56, height = 40, unit = height / 10;
        const QImage stillOld = drum("14", 14, 10);
        const QImage stillNew = drum("15", 15, 10);
        const QImage rolling = drum("14", 15, step);

        // The unchanged first character must not roll: it is drawn exactly as on the still new
        // drum.
        QCOMPARE(TextRows(rolling, 0, firstCell, clRed), TextRows(stillNew, 0, firstCell, clRed));
        QVERIFY(TextRows(stillNew, 0, firstCell, clRed).any());

        const std::bitset<64> oldRows = TextRows(stillOld, firstCell, 120, clRed);
        const std::bitset<64> newRows = TextRows(stillNew, firstCell, 120, clRed);
        std::bitset<64> expected;
        // Going forward at step 4, the new character sits 24 rows above its place (4 * (10 - 4))
        // and the old one 16 rows below it. At step 10 the new character is in place and the old
        // one is gone.
        if (direction == TdxfTimer::isForward) {
            expected = Shifted(newRows, -unit * (10 - step), height);
            if (step != 10)
                expected |= Shifted(oldRows, unit * step, height);
        } else {
            expected = Shifted(newRows, unit * (10 - step), height);
            if (step != 10)
                expected |= Shifted(oldRows, -unit * (step + 1), height);
        }
        // Rows are compared as sets, so the check holds whatever the curve does to each row
        // horizontally.
        QCOMPARE(TextRows(rolling, firstCell, 120, clRed), expected);
    }

    void DrumIsShadedAndCurved() {
        TdxfTimer timer;
        MakeBare(timer, QSize(120, 40));
        timer.setColor(clSilver);
        // An empty format leaves the drum without text, so only the shading and the curve are
        // sampled.
        timer.setDisplayFormat("");
        timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
        const QImage image = Rendered(timer);
        // Light = silver -> white 2/3 at the top, towards dark = silver -> black 1/2 at the bottom.
        const TColor light = BlendColor(clSilver, clWhite, 2, 3), dark = BlendColor(clSilver, clBlack, 1, 2);
        QCOMPARE(PixelColor(image, 60, 0), light);
        // Row y is light blended towards dark by y / 40, so the last row is 39/40 of the way.
        QCOMPARE(PixelColor(image, 60, 39), BlendColor(light, dark, 39, 40));
        // The top row sits at the left edge; the middle row stands 5 pixels further left, and the gap at
        // its right is dark.
        QCOMPARE(PixelColor(image, 119, 20), dark);
        QCOMPARE(PixelColor(image, 115, 20), dark);
        // On the middle row, column 114 is the first one covered by the curved face.
        QVERIFY(PixelColor(image, 114, 20) != dark);
        QVERIFY(PixelColor(image, 119, 0) != dark);
    }

    void Hourglass_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("upperSand");
        QTest::addColumn<bool>("lowerSand");
        QTest::addColumn<bool>("stream");
        // Each row gives the elapsed count, whether the timer runs, and whether upper sand, lower
        // sand and the falling stream must show.
        QTest::newRow("count 0, stopped") << 0 << false << true << false << false;
        QTest::newRow("count 0, running") << 0 << true << true << false << true;
        QTest::newRow("halfway, running") << 30 << true << true << true << true;
        QTest::newRow("halfway, stopped") << 30 << false << true << true << false;
        QTest::newRow("end time") << 60 << false << false << true << false;
        // Past the end the hourglass looks as it does at the end, with all sand below.
        QTest::newRow("past the end") << 95 << false << false << true << false;
    }

    void Hourglass() {
        QFETCH(int, count);
        QFETCH(bool, running);
        QFETCH(bool, upperSand);
        QFETCH(bool, lowerSand);
        QFETCH(bool, stream);
        TdxfTimer timer;
        timer.resize(60, 90);
        timer.setEndMin(1);
        timer.setDisplayStyle(TdxfTimer::tsHourGlass);
        // Only a running timer draws the stream, and Stop after rendering ends the run the test
        // started.
        if (running)
            timer.Start();
        timer.setElapsedSeconds(count);
        const QImage image = Rendered(timer);
        timer.Stop();

        // W 60, H 90: c 6, g 15; the upper sand fills from row 13 at most, the lower pile's tip is row 55.
        int topUpper = -1, topLower = -1;
        // Column 30 is skipped because the stream falls there. Rows 43 to 47 belong to neither
        // bulb, so the topmost sand row of each bulb is found separately.
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 60; ++x)
                if (x != 30 && IsSand(image.pixel(x, y))) {
                    if (y < 43 && topUpper < 0)
                        topUpper = y;
                    if (y > 47 && topLower < 0)
                        topLower = y;
                }
        QCOMPARE(topUpper >= 0, upperSand);
        QCOMPARE(topLower >= 0, lowerSand);
        if (count == 0)
            QCOMPARE(topUpper, 13); // full
        if (count >= 60)
            QCOMPARE(topLower, 55); // all of it below
        // The plain-olive stream pixel at row 50 must appear exactly in the running rows, and row
        // 51 is never plain olive.
        QCOMPARE(PixelColor(image, 30, 50) == clOlive, stream);
        QCOMPARE(PixelColor(image, 30, 51) == clOlive, false);
    }

    void SingleBorderLeavesTheWholeControlsPicture_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("text") << int(TdxfTimer::tsText) << 12;
        // A 40-pixel font makes the text wider than the 100-pixel control, so the border ring must
        // hold even where text overflows.
        QTest::newRow("text wider than the control") << int(TdxfTimer::tsText) << 40;
        QTest::newRow("hourglass") << int(TdxfTimer::tsHourGlass) << 12;
    }

    // Text and hourglass are laid out on the whole control; a single border moves them one pixel in,
    // with the client area, and they never paint over the border.
    void SingleBorderLeavesTheWholeControlsPicture() {
        QFETCH(int, style);
        QFETCH(int, fontPixels);
        const QSize size(100, 60);
        const auto picture = [&](TdxfTimer::TBorderStyle border) {
            TdxfTimer timer;
            MakeBare(timer, size);
            timer.setFont(LayoutFont("DejaVu Sans", fontPixels));
            timer.setEndMin(1);
            timer.setDisplayStyle(TdxfTimer::TdxfTimerStyle(style));
            timer.setElapsedSeconds(20);
            timer.setBorderStyle(border);
            return Rendered(timer);
        };
        // The bare picture is the reference: the bordered one must equal it shifted one pixel
        // right and down, inside a black edge ring. The bare picture's last row and column are
        // never compared.
        const QImage bare = picture(TdxfTimer::bsNone), single = picture(TdxfTimer::bsSingle);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const bool border = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
                const TColor expected = border ? clBlack : PixelColor(bare, x - 1, y - 1);
                // QFAIL reports the first pixel that differs.
                if (PixelColor(single, x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
            }
    }

    void HugeFrameWidthsDrawAsTheLargestVisible_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<TdxfTimer::TBorderStyle>("border");
        QTest::newRow("bevel width") << "BevelWidth" << TdxfTimer::bsNone;
        QTest::newRow("border width") << "BorderWidth" << TdxfTimer::bsNone;
        QTest::newRow("border width, single border") << "BorderWidth" << TdxfTimer::bsSingle;
    }

    // Rings beyond the control's larger side lie outside it: the largest width draws as that many rings.
    void HugeFrameWidthsDrawAsTheLargestVisible() {
        QFETCH(QString, property);
        QFETCH(TdxfTimer::TBorderStyle, border);
        // The width is set by property name, so one lambda serves all rows.
        const auto picture = [&](int width) {
            TdxfTimer timer;
            MakeMainClock(timer);
            timer.setBorderStyle(border);
            timer.setElapsedSeconds(4567);
            timer.setProperty(qPrintable(property), width);
            return Rendered(timer);
        };
        // 143 is the clock's larger side, and a width of INT_MAX must draw exactly as 143 does.
        QCOMPARE(picture(INT_MAX), picture(143));
    }

    void IndicatorDrawsInAnInsideOutRectangle() {
        // A single border shrinks the inner rectangle by the border width twice but draws it once: with
        // 15 pixels the rectangle turns inside out while a face stays visible between the rings.
        TdxfTimer timer;
        MakeBare(timer, QSize(70, 40));
        timer.setDisplayStyle(TdxfTimer::tsIndicator);
        timer.setBorderStyle(TdxfTimer::bsSingle);
        timer.setBorderWidth(15);
        timer.setColor(clBlack);
        timer.setFontColor(clLime);
        timer.setFont(LayoutFont("DejaVu Sans", 20, true));
        timer.setElapsedSeconds(8 * 3600 + 88 * 60 + 8);
        // The single line plus 15 border rings put the face 16 pixels in from each edge, leaving a
        // region 70 - 32 = 38 wide and 40 - 32 = 8 high where some lime must appear.
        QVERIFY(!PixelsOf(Rendered(timer), clLime, QRect(16, 16, 38, 8)).isEmpty());
    }

    void DrumWithoutWidthStillFillsTheCurvesGap() {
        // Inner rectangle at x 10, 0 wide and 40 high: r0 = 35, so the middle row's gap is 5 pixels.
        TdxfTimer timer;
        // The two one-pixel bevels and 8 border rings take 10 pixels from each side, leaving width
        // 20 - 20 = 0 and height 60 - 20 = 40.
        timer.resize(20, 60);
        timer.setBorderWidth(8);
        timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
        const QImage image = Rendered(timer);
        const TColor dark = BlendColor(clSilver, clBlack, 1, 2);
        // Row 30 lies halfway down the inner rows 10 to 49. Its dark gap sits just left of the
        // zero-wide rectangle, in columns 5 to 9.
        QCOMPARE(PixelsOf(image, dark, QRect(0, 30, 20, 1)),
                 (QList<QPoint>{{5, 30}, {6, 30}, {7, 30}, {8, 30}, {9, 30}}));
    }

    void HourglassWithoutSandColumns_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<TColor>("expected");
        // 30 x 90: x0 = 15 = W div 2, so t = 0 and no sand has columns, but the stream still falls.
        QTest::newRow("no columns, stream") << QSize(30, 90) << true << QPoint(15, 50) << clOlive;
        // 31 x 120: x0 = 19, t = -4; the funnel's last row still holds its middle pixel, half shaded.
        QTest::newRow("negative half width, funnel tip")
            << QSize(31, 120) << false << QPoint(15, 58) << TColor::FromRgb(178, 178, 102);
    }

    void HourglassWithoutSandColumns() {
        QFETCH(QSize, size);
        QFETCH(bool, running);
        QFETCH(QPoint, at);
        QFETCH(TColor, expected);
        TdxfTimer timer;
        timer.resize(size);
        timer.setEndMin(1);
        timer.setDisplayStyle(TdxfTimer::tsHourGlass);
        // Only the row that expects the stream runs the timer.
        if (running)
            timer.Start();
        const QImage image = Rendered(timer);
        timer.Stop();
        QCOMPARE(PixelColor(image, at.x(), at.y()), expected);
    }

    void TinySizesDrawWithoutFailing_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("style");
        // Sizes down to one pixel and thin strips, each drawn in every style from tsText to
        // tsHourGlass.
        for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(5, 3), QSize(3, 40), QSize(14, 14),
                                 QSize(15, 15), QSize(16, 4), QSize(30, 16), QSize(40, 8)})
            for (int style = TdxfTimer::tsText; style <= TdxfTimer::tsHourGlass; ++style)
                QTest::addRow("%dx%d, style %d", size.width(), size.height(), style) << size << style;
    }

    void TinySizesDrawWithoutFailing() {
        QFETCH(QSize, size);
        QFETCH(int, style);
        TdxfTimer timer;
        timer.resize(size);
        // The frame is wider than the control can hold, the drum is mid-roll with a previous text,
        // and the timer runs. The only requirement is a picture of the control's own size.
        timer.setBorderWidth(2);
        timer.setBevelWidth(2);
        timer.setBorderStyle(TdxfTimer::bsSingle);
        timer.setEndSec(10);
        timer.setDisplayStyle(TdxfTimer::TdxfTimerStyle(style));
        timer.setElapsedSeconds(4);
        timer.setPreviousText("00:00:03");
        timer.setDrumStep(5);
        timer.Start();
        QCOMPARE(Rendered(timer).size(), size);
        // The timer is drawn again with every ring removed, so the face covers the whole tiny
        // control.
        timer.setBorderStyle(TdxfTimer::bsNone);
        timer.setBorderWidth(0);
        timer.setBevelOuter(TdxfTimer::bvNone);
        timer.setBevelInner(TdxfTimer::bvNone);
        QCOMPARE(Rendered(timer).size(), size);
        timer.Stop();
    }
};

// QTEST_MAIN builds the application and runs each private slot once per row of its _data slot.
QTEST_MAIN(TimerPaintTest)
#include "TimerPaintTest.moc"
