/*
 * Checks TdxfGroupBox, a framed box whose caption can sit at twelve places around the frame,
 * turned on the sides, with an optional offset shadow copy. Most tests compare the CaptionGeometry
 * returned by Geometry() with values built from the caption's measured size. That geometry covers
 * the clip, text and shadow origins, escapement, font and frame. They then render the box and
 * check its pixels against the same geometry. Measured measures with a GdiCanvas the same way the
 * box does, so expected numbers follow whatever font is actually used.
 */
#include "ColorPrinting.h"
#include "WidgetPictures.h"
#include "controls/DxfGroupBox.h"
#include "controls/GdiCanvas.h"

#include <QTest>

namespace {

// Caption of the question box. Its two leading spaces count in the measured width.
const QString QuestionCaption = QStringLiteral("  Вопрос №");

QFont ItalicArial() {
    return LayoutFont("Arial", 16, false, true);
}

// Width of the caption and height of "0" (or of "Wg") in the font, as the box measures them.
QSize Measured(const QFont& font, const QString& caption, const QString& heightSample = "0") {
    // A 1x1 image is enough, as the canvas is used only to measure.
    QImage scratch(1, 1, QImage::Format_RGB32);
    GdiCanvas canvas(scratch);
    canvas.SetFont(font, clBlack);
    return QSize(canvas.TextWidth(caption), canvas.TextHeight(heightSample));
}

// gbQuestion of the main window.
void SetUpQuestion(TdxfGroupBox& box) {
    // Shadow size 1 at the default shadow position, which puts the copy one pixel right and down.
    box.resize(786, 68);
    box.setFont(ItalicArial());
    box.setColor(clBtnFace);
    box.setCaption(QuestionCaption);
    box.setShadowSize(1);
}

} // namespace

class GroupBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The shadow at (9, 1) grows the clip by one each way beyond the text at (8, 0). The frame's
    // top sits at half the clip height minus one. For a text height of 18, (18 + 1) / 2 - 1 = 8.
    void QuestionBoxCaptionAndShadow() {
        TdxfGroupBox box;
        SetUpQuestion(box);
        const QSize text = Measured(ItalicArial(), QuestionCaption);
        const TdxfGroupBox::CaptionGeometry geometry = box.Geometry();
        QCOMPARE(geometry.clip, RectFromEdges(8, 0, text.width() + 9, text.height() + 1));
        QCOMPARE(geometry.shadow, QPoint(9, 1));
        QCOMPARE(geometry.text, QPoint(8, 0));
        const int line = (text.height() + 1) / 2 - 1;
        QCOMPARE(geometry.frame, RectFromEdges(0, line, 786, 68));

        const QImage image = Rendered(box);
        const QList<QPoint> ink = PixelsOf(image, clBlack);
        QVERIFY(!ink.isEmpty());
        QVERIFY(geometry.clip.contains(Bounds(ink)));
        // The grey copy lies one pixel to the right and down, under the black text.
        for (const QPoint& point : Moved(ink, QPoint(1, 1)))
            if (!ink.contains(point))
                QCOMPARE(image.pixel(point), clGray.ToQRgb());
        // The frame line runs beside the caption and is cut where the caption stands.
        const int beside = geometry.clip.right() + 4;
        QCOMPARE(image.pixel(beside, line), clGray.ToQRgb());
        QCOMPARE(image.pixel(beside, line + 1), clWhite.ToQRgb());
        QVERIFY(PixelsOf(image, clWhite, QRect(9, line + 1, text.width(), 1)).isEmpty());
    }

    // With shadow size 2 the shadow moves toward the named side and the text moves away from it.
    // The clip grows by 2 along each axis that has an offset. For example, "left" puts the text at
    // (2, 0) and grows only the width.
    void ShadowPositions_data() {
        QTest::addColumn<TdxfGroupBox::TdxfShadowPos>("position");
        QTest::addColumn<QPoint>("shadow");
        QTest::addColumn<QPoint>("text");
        QTest::addColumn<QSize>("growth");
        QTest::newRow("top left") << TdxfGroupBox::spTopLeft << QPoint(0, 0) << QPoint(2, 2) << QSize(2, 2);
        QTest::newRow("top") << TdxfGroupBox::spTop << QPoint(0, 0) << QPoint(0, 2) << QSize(0, 2);
        QTest::newRow("top right") << TdxfGroupBox::spTopRight << QPoint(2, 0) << QPoint(0, 2) << QSize(2, 2);
        QTest::newRow("right") << TdxfGroupBox::spRight << QPoint(2, 0) << QPoint(0, 0) << QSize(2, 0);
        QTest::newRow("bottom right")
            << TdxfGroupBox::spBottomRight << QPoint(2, 2) << QPoint(0, 0) << QSize(2, 2);
        QTest::newRow("bottom") << TdxfGroupBox::spBottom << QPoint(0, 2) << QPoint(0, 0) << QSize(0, 2);
        QTest::newRow("bottom left") << TdxfGroupBox::spBottomLeft << QPoint(0, 2) << QPoint(2, 0)
                                     << QSize(2, 2);
        QTest::newRow("left") << TdxfGroupBox::spLeft << QPoint(0, 0) << QPoint(2, 0) << QSize(2, 0);
    }

    void ShadowPositions() {
        QFETCH(TdxfGroupBox::TdxfShadowPos, position);
        QFETCH(QPoint, shadow);
        QFETCH(QPoint, text);
        QFETCH(QSize, growth);
        TdxfGroupBox box;
        SetUpQuestion(box);
        box.setShadowSize(2);
        box.setShadowPos(position);
        const TdxfGroupBox::CaptionGeometry geometry = box.Geometry();
        QVERIFY(geometry.shadowed);
        QCOMPARE(geometry.shadow, QPoint(8, 0) + shadow);
        QCOMPARE(geometry.text, QPoint(8, 0) + text);
        QCOMPARE(geometry.clip, QRect(QPoint(8, 0), Measured(ItalicArial(), QuestionCaption) + growth));
    }

    // A size of 0 or below means no shadow. The clip is the bare text size and nothing is painted
    // in ShadowColor.
    void NoShadowDrawsTheCaptionOnce_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -2;
    }

    void NoShadowDrawsTheCaptionOnce() {
        QFETCH(int, size);
        TdxfGroupBox box;
        SetUpQuestion(box);
        box.setShadowColor(clRed);
        box.setShadowSize(size);
        QVERIFY(!box.Geometry().shadowed);
        QCOMPARE(box.Geometry().clip, QRect(QPoint(8, 0), Measured(ItalicArial(), QuestionCaption)));
        const QImage image = Rendered(box);
        QVERIFY(PixelsOf(image, clRed).isEmpty());
        QVERIFY(!PixelsOf(image, clBlack).isEmpty());
    }

    void TwelvePlaces_data() {
        QTest::addColumn<TdxfGroupBox::TdxfGBAlignment>("alignment");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<int>("escapement");
        QTest::addColumn<QRect>("frame");
        // A 300 x 200 box; TW and TH of "Caption" in DejaVu Sans 16 px.
        const QSize text = Measured(LayoutFont("DejaVu Sans", 16), "Caption");
        const int tw = text.width(), th = text.height(), w = 300, h = 200;
        const int c = (w - tw) / 2, m = (h - tw) / 2, l = th / 2 - 1;
        const QRect top = RectFromEdges(0, l, w, h), bottom = RectFromEdges(0, 0, w, h - l);
        const QRect left = RectFromEdges(l, 0, w, h), right = RectFromEdges(0, 0, w - l, h);
        using G = TdxfGroupBox;
        // Corner places keep 8 pixels from the near end of the side.
        QTest::newRow("top left") << G::alTopLeft << RectFromEdges(8, 0, tw + 8, th) << QPoint(8, 0) << 0
                                  << top;
        QTest::newRow("top centre") << G::alTopCenter << RectFromEdges(c, 0, c + tw, th) << QPoint(c, 0) << 0
                                    << top;
        QTest::newRow("top right") << G::alTopRight << RectFromEdges(w - tw - 8, 0, w - 8, th)
                                   << QPoint(w - tw - 8, 0) << 0 << top;
        QTest::newRow("bottom left") << G::alBottomLeft << RectFromEdges(8, h - th, tw + 8, h)
                                     << QPoint(8, h - th) << 0 << bottom;
        QTest::newRow("bottom centre")
            << G::alBottomCenter << RectFromEdges(c, h - th, c + tw, h) << QPoint(c, h - th) << 0 << bottom;
        QTest::newRow("bottom right") << G::alBottomRight << RectFromEdges(w - tw - 8, h - th, w - 8, h)
                                      << QPoint(w - tw - 8, h - th) << 0 << bottom;
        // Turned 900 about its top-left corner, the text runs upward, so its origin is the clip's
        // bottom-left.
        QTest::newRow("left top") << G::alLeftTop << RectFromEdges(0, 8, th, tw + 8) << QPoint(0, tw + 8)
                                  << 900 << left;
        QTest::newRow("left centre") << G::alLeftCenter << RectFromEdges(0, m, th, m + tw)
                                     << QPoint(0, m + tw) << 900 << left;
        QTest::newRow("left bottom") << G::alLeftBottom << RectFromEdges(0, h - tw - 8, th, h - 8)
                                     << QPoint(0, h - 8) << 900 << left;
        // At 2700 the origin is the clip's top-right corner, (w, 8) here.
        QTest::newRow("right top") << G::alRightTop << RectFromEdges(w - th, 8, w, tw + 8) << QPoint(w, 8)
                                   << 2700 << right;
        QTest::newRow("right centre")
            << G::alRightCenter << RectFromEdges(w - th, m, w, m + tw) << QPoint(w, m) << 2700 << right;
        QTest::newRow("right bottom") << G::alRightBottom << RectFromEdges(w - th, h - tw - 8, w, h - 8)
                                      << QPoint(w, h - tw - 8) << 2700 << right;
    }

    void TwelvePlaces() {
        QFETCH(TdxfGroupBox::TdxfGBAlignment, alignment);
        QFETCH(QRect, clip);
        QFETCH(QPoint, origin);
        QFETCH(int, escapement);
        QFETCH(QRect, frame);
        TdxfGroupBox box;
        box.resize(300, 200);
        box.setFont(LayoutFont("DejaVu Sans", 16));
        box.setColor(clBtnFace);
        box.setCaption("Caption");
        box.setAlignment(alignment);
        const TdxfGroupBox::CaptionGeometry geometry = box.Geometry();
        QCOMPARE(geometry.clip, clip);
        QCOMPARE(geometry.text, origin);
        QCOMPARE(geometry.escapement, escapement);
        QCOMPARE(geometry.frame, frame);

        // The drawn caption fills its clip rectangle's length: turned on the sides, level elsewhere.
        const QRect ink = Bounds(PixelsOf(Rendered(box), clBlack));
        QVERIFY(clip.contains(ink));
        if (escapement == 0)
            QVERIFY(ink.width() > clip.width() * 3 / 4);
        else
            QVERIFY(ink.height() > clip.height() * 3 / 4);
    }

    // MS Sans Serif is not TrueType. A caption on a side switches to Arial with the same pixel
    // size and bold, while level places keep the font. The turned clip is the Arial measure
    // transposed, with its height taken from "Wg" rather than "0".
    void SideCaptionFallsBackToArial() {
        TdxfGroupBox box;
        box.resize(200, 200);
        const QFont raster = LayoutFont("MS Sans Serif", 16, true);
        box.setFont(raster);
        box.setCaption("Caption");
        QCOMPARE(box.Geometry().font.family(), QString("MS Sans Serif")); // level places keep the font

        box.setAlignment(TdxfGroupBox::alLeftCenter);
        const TdxfGroupBox::CaptionGeometry geometry = box.Geometry();
        QCOMPARE(geometry.font.family(), QString("Arial"));
        QCOMPARE(geometry.font.pixelSize(), 16);
        QVERIFY(geometry.font.bold());
        QFont arial = raster;
        arial.setFamily("Arial");
        QCOMPARE(geometry.clip.size(), Measured(arial, "Caption", "Wg").transposed());
        const QRect ink = Bounds(PixelsOf(Rendered(box), clBlack));
        QVERIFY(ink.height() > ink.width());
    }

    void Frames_data() {
        QTest::addColumn<bool>("ctl3D");
        QTest::addColumn<QString>("caption");
        QTest::newRow("3D") << true << "Caption";
        QTest::newRow("flat") << false << "Caption";
        QTest::newRow("3D, no caption") << true << "";
    }

    void Frames() {
        QFETCH(bool, ctl3D);
        QFETCH(QString, caption);
        TdxfGroupBox box;
        box.resize(120, 80);
        box.setFont(LayoutFont("DejaVu Sans", 16));
        box.setColor(clBtnFace);
        box.setCtl3D(ctl3D);
        box.setCaption(caption);
        // Measured takes its height from "0", whatever the caption, so the frame line is placed
        // the same even with an empty caption.
        const int line = Measured(box.font(), caption).height() / 2 - 1;
        const QImage image = Rendered(box);
        if (ctl3D) {
            // A grey outline with a white one a pixel to its lower right.
            QCOMPARE(image.pixel(0, line), clGray.ToQRgb());
            QCOMPARE(image.pixel(1, line + 1), clWhite.ToQRgb());
            QCOMPARE(image.pixel(118, 78), clGray.ToQRgb());
            QCOMPARE(image.pixel(119, 79), clWhite.ToQRgb());
            // Above the frame line the clBtnFace background shows, rendered as silver, as is the
            // centre below.
            QCOMPARE(image.pixel(0, line - 1), clSilver.ToQRgb());
        } else {
            QCOMPARE(image.pixel(0, line), clBlack.ToQRgb());
            QCOMPARE(image.pixel(119, 79), clBlack.ToQRgb());
            QVERIFY(PixelsOf(image, clWhite).isEmpty());
        }
        QCOMPARE(image.pixel(60, 40), clSilver.ToQRgb());
    }

    // Disabling changes nothing drawn. The caption is not greyed.
    void DisabledBoxLooksTheSame() {
        TdxfGroupBox box;
        SetUpQuestion(box);
        const QImage enabled = Rendered(box);
        box.setEnabled(false);
        QCOMPARE(Rendered(box), enabled);
    }

    void PropertiesAreSettableByName() {
        TdxfGroupBox box;
        // Defaults are no shadow and clGray. Enum properties accept their enumerator names as
        // strings.
        QCOMPARE(box.ShadowSize(), 0);
        QCOMPARE(box.ShadowColor(), clGray);
        QVERIFY(box.setProperty("Alignment", "alRightCenter"));
        QCOMPARE(box.Alignment(), TdxfGroupBox::alRightCenter);
        QVERIFY(box.setProperty("ShadowPos", "spLeft"));
        QCOMPARE(box.ShadowPos(), TdxfGroupBox::spLeft);
        QVERIFY(box.setProperty("ShadowColor", "clMaroon"));
        QCOMPARE(box.ShadowColor(), clMaroon);
    }
};

QTEST_MAIN(GroupBoxTest)
#include "GroupBoxTest.moc"
