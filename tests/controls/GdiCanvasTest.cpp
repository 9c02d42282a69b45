/*
 * Checks that GdiCanvas, a painter over a QImage, follows exact pixel rules. One-pixel lines leave
 * out their end point, and rectangles cover right minus left by bottom minus top. Wide pens have
 * round ends, text cells are filled only by a solid brush with no antialiasing, and escapement
 * turns text. Focus rectangles invert pixels, and keyed copies skip one colour. Each drawing test
 * paints on a white Blank image with a canvas scoped to a block that ends before pixels are read.
 * PixelsOf and Bounds then locate the drawing colour. The font TrueType check and half-even
 * rounding are tested too.
 */
#include "controls/GdiCanvas.h"

#include "ColorPrinting.h"
#include "WidgetPictures.h"

#include <QTest>

namespace {

// RGB32 white, 40x30 unless sized, so any drawn colour stands out against clWhite.
QImage Blank(int width = 40, int height = 30) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class GdiCanvasTest : public QObject {
    Q_OBJECT

private slots:
    // The count is the larger of |dx| and |dy|. For example, "steep" has dx 5 and dy 20, so 20
    // pixels, and a zero-length line draws none.
    void OnePixelLineLeavesOutItsEnd_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pixels");
        QTest::newRow("right") << QPoint(2, 5) << QPoint(9, 5) << 7;
        QTest::newRow("left") << QPoint(9, 5) << QPoint(2, 5) << 7;
        QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 20) << 19;
        QTest::newRow("up") << QPoint(4, 20) << QPoint(4, 1) << 19;
        QTest::newRow("steep") << QPoint(3, 2) << QPoint(8, 22) << 20;
        QTest::newRow("shallow back") << QPoint(30, 10) << QPoint(5, 3) << 25;
        QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(11, 11) << 10;
        QTest::newRow("no length") << QPoint(6, 6) << QPoint(6, 6) << 0;
    }

    void OnePixelLineLeavesOutItsEnd() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pixels);
        QImage image = Blank();
        {
            GdiCanvas canvas(image);
            canvas.SetPen(clRed);
            canvas.Line(from.x(), from.y(), to.x(), to.y());
        }
        const QList<QPoint> drawn = PixelsOf(image, clRed);
        QCOMPARE(drawn.size(), pixels);
        // The end point is always left out. The start point is in whenever anything is drawn.
        QVERIFY(!drawn.contains(to));
        if (pixels > 0)
            QVERIFY(drawn.contains(from));
    }

    void PolylineJoinsWithoutGaps() {
        QImage image = Blank();
        {
            GdiCanvas canvas(image);
            canvas.SetPen(clBlue);
            // (2,20) to (2,2) draws 18 pixels without (2,2). (2,2) to (20,2) draws 18 starting at
            // (2,2). That gives 36, with the corner drawn once and the final end left out.
            canvas.Polyline({QPoint(2, 20), QPoint(2, 2), QPoint(20, 2)});
        }
        const QList<QPoint> drawn = PixelsOf(image, clBlue);
        QCOMPARE(drawn.size(), 36);
        QVERIFY(drawn.contains(QPoint(2, 2)));
        QVERIFY(!drawn.contains(QPoint(20, 2)));
        QVERIFY(drawn.contains(QPoint(2, 20)));
    }

    // A 5-pixel pen centred on x = 10 covers x 8 to 12. The round ends may reach at most two
    // pixels past each end point.
    void WidePenStrokesRoundEndsCentredOnThePixels() {
        QImage image = Blank();
        {
            GdiCanvas canvas(image);
            canvas.SetPen(clGreen, 5);
            canvas.Line(10, 8, 10, 20);
        }
        const QRect bounds = Bounds(PixelsOf(image, clGreen));
        QCOMPARE(bounds.left(), 8);
        QCOMPARE(bounds.right(), 12);
        // The round ends reach beyond both end points.
        QVERIFY(bounds.top() < 8 && bounds.top() >= 6);
        QVERIFY(bounds.bottom() > 20 && bounds.bottom() <= 22);
        // The corners of the square ends are cut.
        QVERIFY(!PixelsOf(image, clGreen).contains(QPoint(8, bounds.top())));
    }

    // RectFromEdges(3, 4, 11, 9) covers x 3 to 10 and y 4 to 8. A fill is 8 * 5 = 40 pixels. An
    // outline is two rows of 8 plus two columns of the 3 rows between them, 22 in all. -1 skips
    // the count for the ellipse, whose bounds are still checked.
    void ShapesCoverRightMinusLeftByBottomMinusTop_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("expectedPixels");
        QTest::newRow("fill") << "fill" << 8 * 5;
        QTest::newRow("outline") << "outline" << 2 * 8 + 2 * 3;
        QTest::newRow("ellipse") << "ellipse" << -1;
    }

    void ShapesCoverRightMinusLeftByBottomMinusTop() {
        QFETCH(QString, shape);
        QFETCH(int, expectedPixels);
        const QRect rect = RectFromEdges(3, 4, 11, 9);
        QCOMPARE(rect.size(), QSize(8, 5));
        QImage image = Blank();
        {
            GdiCanvas canvas(image);
            canvas.SetPen(clNavy);
            canvas.SetBrush(clNavy);
            if (shape == "fill")
                canvas.FillRect(rect);
            else if (shape == "outline")
                canvas.Outline(rect);
            else
                canvas.Ellipse(rect);
        }
        const QList<QPoint> drawn = PixelsOf(image, clNavy);
        // Bounds equal to rect means nothing lands on the right or bottom edge coordinate.
        QCOMPARE(Bounds(drawn), rect);
        if (expectedPixels >= 0)
            QCOMPARE(drawn.size(), expectedPixels);
    }

    void EllipseFillsWithTheBrushInsideThePenOutline() {
        QImage image = Blank();
        {
            GdiCanvas canvas(image);
            canvas.SetPen(clBlack);
            canvas.SetBrush(clYellow);
            canvas.Ellipse(RectFromEdges(0, 0, 21, 15));
        }
        // Centre from the brush, top middle from the pen, and a corner outside the curve
        // untouched.
        QCOMPARE(image.pixel(10, 7), clYellow.ToQRgb());
        QCOMPARE(image.pixel(10, 0), clBlack.ToQRgb());
        QCOMPARE(image.pixel(0, 0), clWhite.ToQRgb());
    }

    void TextCellIsFilledOnlyWithASolidBrush_data() {
        QTest::addColumn<bool>("clear");
        QTest::newRow("solid brush") << false;
        QTest::newRow("clear brush") << true;
    }

    void TextCellIsFilledOnlyWithASolidBrush() {
        QFETCH(bool, clear);
        QImage image = Blank(80, 40);
        QRect cell;
        {
            GdiCanvas canvas(image);
            canvas.SetFont(LayoutFont("DejaVu Sans", 20), clRed);
            canvas.SetBrush(clAqua);
            if (clear)
                canvas.SetBrushClear();
            canvas.TextOut(5, 6, "Hg");
            // The cell is TextWidth by TextHeight at the TextOut point. The brush fills exactly
            // this area.
            cell = QRect(5, 6, canvas.TextWidth("Hg"), canvas.TextHeight("Hg"));
        }
        const QList<QPoint> text = PixelsOf(image, clRed);
        QVERIFY(!text.isEmpty());
        QVERIFY(cell.contains(Bounds(text)));
        const QList<QPoint> background = PixelsOf(image, clAqua);
        if (clear) {
            QVERIFY(background.isEmpty());
        } else {
            QCOMPARE(Bounds(background), cell);
            // With a solid brush every cell pixel is either glyph or background, so the two counts
            // add up to the area.
            QCOMPARE(background.size() + text.size(), cell.width() * cell.height());
        }
        // No antialiasing: every pixel is one of the three colours.
        QCOMPARE(PixelsOf(image, clWhite).size() + background.size() + text.size(), 80 * 40);
    }

    void ClippedTextLeavesTheRestAlone() {
        QImage image = Blank(80, 40);
        int height = 0;
        {
            GdiCanvas canvas(image);
            canvas.SetFont(LayoutFont("DejaVu Sans", 24), clBlack);
            canvas.SetBrush(clLime);
            // The clip spans x 10 to 21 at every height. Brush and glyphs show only where clip and
            // cell overlap, which is 12 wide from x 10 and TextHeight tall from y 2.
            canvas.TextOut(2, 2, "WWW", QRect(10, 0, 12, 40));
            height = canvas.TextHeight("WWW");
        }
        QCOMPARE(Bounds(PixelsOf(image, clLime) + PixelsOf(image, clBlack)), QRect(10, 2, 12, height));
    }

    void EscapementTurnsTextCounterClockwise() {
        QImage image = Blank(60, 80);
        int width = 0, height = 0;
        {
            GdiCanvas canvas(image);
            // 900 gives a quarter turn counter-clockwise, as the bounds below confirm.
            canvas.SetFont(LayoutFont("DejaVu Sans", 16), clBlack, 900);
            canvas.SetBrush(clYellow);
            canvas.TextOut(20, 70, "Text");
            width = canvas.TextWidth("Text");
            height = canvas.TextHeight("Text");
        }
        // Turned about its top-left corner, the cell runs upwards from there.
        QCOMPARE(Bounds(PixelsOf(image, clYellow) + PixelsOf(image, clBlack)),
                 RectFromEdges(20, 70 - width, 20 + height, 70));
    }

    // Only the path's geometry is checked, so the canvas needs no scope here. The outline must lie
    // inside the text cell drawn at (10, 5).
    void TextPathFollowsTheText() {
        QImage image = Blank(80, 40);
        GdiCanvas canvas(image);
        canvas.SetFont(LayoutFont("DejaVu Sans", 20), clBlack);
        const QRectF bounds = canvas.TextPath(10, 5, "Ab").boundingRect();
        QVERIFY(QRectF(10, 5, canvas.TextWidth("Ab"), canvas.TextHeight("Ab")).contains(bounds));
        QVERIFY(bounds.width() > 10);
    }

    // A 10x6 rectangle's border has 2 * 10 + 2 * 4 = 28 pixels. Every other one is inverted,
    // starting with corner (2, 2). A second identical call inverts the same pixels back.
    void FocusRectInvertsEveryOtherPixelAndUndoesItself() {
        QImage image = Blank();
        const QImage before = image;
        {
            GdiCanvas canvas(image);
            canvas.FocusRect(QRect(2, 2, 10, 6));
        }
        QCOMPARE(PixelsOf(image, clBlack).size(), 14); // half of the 28 border pixels
        QCOMPARE(image.pixel(2, 2), clBlack.ToQRgb());
        QCOMPARE(image.pixel(3, 2), clWhite.ToQRgb());
        {
            GdiCanvas canvas(image);
            canvas.FocusRect(QRect(2, 2, 10, 6));
        }
        QCOMPARE(image, before);
    }

    // Drawn at (2, 1), the fuchsia source pixels at x 0 and 2 are skipped, leaving white at x 2
    // and 4. Red lands at x 3 and blue at x 5.
    void DrawKeyedLeavesOutTheKeyColour() {
        QImage source(4, 1, QImage::Format_RGB32);
        source.setPixel(0, 0, clFuchsia.ToQRgb());
        source.setPixel(1, 0, clRed.ToQRgb());
        source.setPixel(2, 0, clFuchsia.ToQRgb());
        source.setPixel(3, 0, clBlue.ToQRgb());
        QImage image = Blank(10, 3);
        {
            GdiCanvas canvas(image);
            canvas.DrawKeyed(2, 1, source, clFuchsia.ToQRgb());
        }
        QCOMPARE(image.pixel(2, 1), clWhite.ToQRgb());
        QCOMPARE(image.pixel(3, 1), clRed.ToQRgb());
        QCOMPARE(image.pixel(4, 1), clWhite.ToQRgb());
        QCOMPARE(image.pixel(5, 1), clBlue.ToQRgb());
        {
            GdiCanvas canvas(image);
            // Draw has no key, so fuchsia is copied. Only the 2-pixel source rectangle is used, so
            // x 2 of row 0 stays white.
            canvas.Draw(0, 0, source, QRect(0, 0, 2, 1));
        }
        QCOMPARE(image.pixel(0, 0), clFuchsia.ToQRgb());
        QCOMPARE(image.pixel(2, 0), clWhite.ToQRgb());
    }

    // The verdict comes from the family name as given, in any letter case. The listed raster names
    // give false and the others give true.
    void TrueTypeGoesByTheRequestedFamily_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("trueType");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
        QTest::newRow("any case") << "ms sans serif" << false;
        QTest::newRow("System") << "System" << false;
        QTest::newRow("Small Fonts") << "Small Fonts" << false;
        QTest::newRow("Courier") << "Courier" << false;
        QTest::newRow("Fixedsys") << "Fixedsys" << false;
        QTest::newRow("Arial") << "Arial" << true;
        QTest::newRow("Courier New") << "Courier New" << true;
        QTest::newRow("Times New Roman") << "Times New Roman" << true;
        QTest::newRow("DejaVu Sans") << "DejaVu Sans" << true;
    }

    void TrueTypeGoesByTheRequestedFamily() {
        QFETCH(QString, family);
        QFETCH(bool, trueType);
        QCOMPARE(IsTrueTypeFont(QFont(family)), trueType);
    }

    // Exact halves go to the even neighbour, including -2.5 to -2. Other values go to the nearest
    // integer, such as -1.6 to -2.
    void RoundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("112.5") << 112.5 << 112;
        QTest::newRow("113.5") << 113.5 << 114;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("-1.6") << -1.6 << -2;
    }

    void RoundHalfEven() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(::RoundHalfEven(value), expected);
    }
};

QTEST_MAIN(GdiCanvasTest)
#include "GdiCanvasTest.moc"
