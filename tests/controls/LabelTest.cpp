/*
 * Checks how TdxfLabel paints by comparing its rendered picture with one built here pixel by
 * pixel. SetUp gives every label the same size, font, colours and caption. PlainText renders such
 * a label with no effect and keeps the pixels in the ink colour. Composed stamps moved copies of
 * that pixel set over a background in list order. Each test sets one style, effect, angle, font or
 * parent and expects the label's picture to equal such a composition, or checks a rule such as
 * which angles are kept or which fonts allow outlines and glyph fills.
 */
#include "ColorPrinting.h"
#include "WidgetPictures.h"
#include "controls/DxfGroupBox.h"
#include "controls/DxfLabel.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// The caption is found later as exactly the pixels of the ink colour, so the checks rely on the
// effects never drawing this background or this ink themselves.
constexpr TColor Background = clYellow;
constexpr TColor Ink = clRed;

// One copy of the caption: the plain text's pixels moved by `offset`, in `color`.
struct Copy {
    QPoint offset;
    TColor color;
};

// The picture the copies make over the background, each later copy over the earlier ones.
QImage Composed(QSize size, const QList<QPoint>& text, TColor background, const QList<Copy>& copies) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background.ToQColor());
    // Copies are stamped in list order and only at points inside the image. A copy moved to (-1,
    // 0) loses the pixels left of column 0, and a later copy overwrites an earlier one where they
    // meet.
    for (const Copy& copy : copies)
        for (const QPoint& point : Moved(text, copy.offset))
            if (image.rect().contains(point))
                image.setPixel(point, copy.color.ToQRgb());
    return image;
}

// PlainText uses the same default font, so a test that passes another font here must pass it to
// PlainText too, as the raised-style test does, or the two pixel sets come from different glyphs.
void SetUp(TdxfLabel& label, const QFont& font = LayoutFont("DejaVu Sans", 20)) {
    label.resize(160, 50);
    label.setFont(font);
    label.setFontColor(Ink);
    label.setColor(Background);
    label.setCaption("Wg 12");
}

// The pixels of the plain caption, drawn without any effect.
QList<QPoint> PlainText(const QFont& font = LayoutFont("DejaVu Sans", 20)) {
    // A fresh label on each call keeps the reference free of the style, effect or glyph set on the
    // label under test.
    TdxfLabel label;
    SetUp(label, font);
    return PixelsOf(Rendered(label), Ink);
}

// Sets the size in points, so the raised-style rows can test the twelve-point limit in points as
// well as through LayoutFont's pixel sizes.
QFont PointFont(const QString& family, int points) {
    QFont font(family);
    font.setPointSize(points);
    return font;
}

} // namespace

// Lets QTest data columns hold QList<Copy>.
Q_DECLARE_METATYPE(Copy)

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the label size, the text size, the turn angle and the expected point where
    // drawing starts. At 0 degrees that point is half the label minus half the text. At other
    // angles the text's half-width and half-height are turned about the label's centre.
    void OriginCentresTheTurnedText_data() {
        QTest::addColumn<QSize>("label");
        QTest::addColumn<QSize>("text");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("origin");
        // Nearest(112.5) = 112 and Nearest(113.5) = 114: ties go to the even neighbour.
        QTest::newRow("width 225") << QSize(300, 40) << QSize(225, 20) << 0 << QPoint(150 - 112, 20 - 10);
        QTest::newRow("width 227") << QSize(300, 40) << QSize(227, 20) << 0 << QPoint(150 - 114, 20 - 10);
        QTest::newRow("height 21") << QSize(300, 41) << QSize(225, 21) << 0 << QPoint(38, 20 - 10);
        QTest::newRow("360") << QSize(300, 41) << QSize(225, 21) << 360 << QPoint(38, 20 - 10);
        QTest::newRow("90") << QSize(300, 300) << QSize(225, 21) << 90 << QPoint(150 - 10, 150 + 112);
        QTest::newRow("180") << QSize(300, 300) << QSize(225, 21) << 180 << QPoint(150 + 112, 150 + 10);
        QTest::newRow("270") << QSize(300, 300) << QSize(225, 21) << 270 << QPoint(150 + 10, 150 - 112);
        // At 45 degrees the half-width 50 adds about 35.4 on each axis and the half-height 10
        // about 7.1, so the origin lies near (150 - 35.4 - 7.1, 150 + 35.4 - 7.1), which rounds to
        // (108, 178).
        QTest::newRow("45") << QSize(300, 300) << QSize(100, 20) << 45 << QPoint(150 - 35 - 7, 150 + 35 - 7);
    }

    void OriginCentresTheTurnedText() {
        QFETCH(QSize, label);
        QFETCH(QSize, text);
        QFETCH(int, angle);
        QFETCH(QPoint, origin);
        QCOMPARE(TdxfLabel::TextOrigin(label, text, angle), origin);
    }

    // The cell is the caption's advance and line height placed at TextOrigin. The drawn ink must
    // lie inside it and span more than three quarters of its width, which shows that the whole
    // caption sits at the computed place and not a clipped piece of it.
    void TextIsDrawnInItsCellAtTheOrigin() {
        TdxfLabel label;
        SetUp(label);
        const QFontMetrics metrics(label.font());
        const QSize textSize(metrics.horizontalAdvance("Wg 12"), metrics.height());
        const QRect cell(TdxfLabel::TextOrigin(label.size(), textSize, 0), textSize);
        const QRect text = Bounds(PlainText());
        QVERIFY(cell.contains(text));
        QVERIFY(text.width() > textSize.width() * 3 / 4);
    }

    void EffectCopiesAreDrawnFarthestFirst_data() {
        QTest::addColumn<Tdxf3DEffect::TdxfEffectStyle>("style");
        QTest::addColumn<Tdxf3DEffect::TdxfOrientation>("orientation");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QList<Copy>>("copies");
        const QPoint rightBottom(1, 1);
        // Each row lists the effect's copies farthest first, the order they are drawn in. Extrude
        // draws every step from the depth down to 1 in grey.
        QTest::newRow("extrude 3") << Tdxf3DEffect::dxfExtrude << Tdxf3DEffect::dxfRightBottom << 3
                                   << QList<Copy>{{rightBottom * 3, clGray},
                                                  {rightBottom * 2, clGray},
                                                  {rightBottom, clGray}};
        // Cool draws only the farthest copy.
        QTest::newRow("cool 2") << Tdxf3DEffect::dxfCool << Tdxf3DEffect::dxfRightBottom << 2
                                << QList<Copy>{{rightBottom * 2, clGray}};
        QTest::newRow("cool 1 left") << Tdxf3DEffect::dxfCool << Tdxf3DEffect::dxfLeft << 1
                                     << QList<Copy>{{QPoint(-1, 0), clGray}};
        // Right-top moves each step by (1, -1), right and up.
        QTest::newRow("extrude 2 right top") << Tdxf3DEffect::dxfExtrude << Tdxf3DEffect::dxfRightTop << 2
                                             << QList<Copy>{{QPoint(2, -2), clGray}, {QPoint(1, -1), clGray}};
        // Halfway from grey (128) to yellow (255, 255, 0): (191, 191, 64).
        QTest::newRow("fun 2") << Tdxf3DEffect::dxfFun << Tdxf3DEffect::dxfRightBottom << 2
                               << QList<Copy>{{rightBottom * 2, TColor::FromRgb(191, 191, 64)},
                                              {rightBottom, clGray}};
        // Depth 0 draws no copy, leaving the plain caption.
        QTest::newRow("depth 0") << Tdxf3DEffect::dxfExtrude << Tdxf3DEffect::dxfRightBottom << 0
                                 << QList<Copy>{};
    }

    void EffectCopiesAreDrawnFarthestFirst() {
        QFETCH(Tdxf3DEffect::TdxfEffectStyle, style);
        QFETCH(Tdxf3DEffect::TdxfOrientation, orientation);
        QFETCH(int, depth);
        QFETCH(QList<Copy>, copies);
        TdxfLabel label;
        SetUp(label);
        label.Effect3D()->setStyle(style);
        label.Effect3D()->setOrientation(orientation);
        label.Effect3D()->setDepth(quint16(depth));
        // The caption itself, in ink at no offset, is drawn last over all effect copies.
        copies.append({QPoint(0, 0), Ink});
        QCOMPARE(Rendered(label), Composed(label.size(), PlainText(), Background, copies));
    }

    void FunFadesTowardsSilverOnASystemColour() {
        TdxfLabel label;
        SetUp(label);
        label.setColor(clWindow); // white in the scheme, but a system colour code
        label.Effect3D()->setStyle(Tdxf3DEffect::dxfFun);
        label.Effect3D()->setDepth(2);
        // The fill stays white, but the farthest fun copy fades towards silver instead of the
        // fill: halfway from grey 128 to silver's 192 gives 160.
        QCOMPARE(
            Rendered(label),
            Composed(label.size(), PlainText(), clWhite,
                     {{QPoint(2, 2), TColor::FromRgb(160, 160, 160)}, {QPoint(1, 1), clGray}, {{}, Ink}}));
    }

    void RaisedAddsAShadowFromTwelvePoints_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("shadow");
        // The rows sit on both sides of the twelve-point limit, once set in points and once in
        // pixels through LayoutFont.
        QTest::newRow("10 points") << PointFont("DejaVu Sans", 10) << false;
        QTest::newRow("12 points") << PointFont("DejaVu Sans", 12) << true;
        QTest::newRow("15 pixels, 11 points") << LayoutFont("DejaVu Sans", 15) << false;
        QTest::newRow("16 pixels, 12 points") << LayoutFont("DejaVu Sans", 16) << true;
    }

    void RaisedAddsAShadowFromTwelvePoints() {
        QFETCH(QFont, font);
        QFETCH(bool, shadow);
        TdxfLabel label;
        SetUp(label, font);
        label.setStyle(TdxfLabel::dxfRaised);
        // The raised caption is a white copy at (0, 0), a grey shadow at (2, 2) from twelve points
        // up, and the ink at (1, 1), drawn last.
        QList<Copy> copies{{QPoint(0, 0), clWhite}};
        if (shadow)
            copies.append({QPoint(2, 2), clGray});
        copies.append({QPoint(1, 1), Ink});
        QCOMPARE(Rendered(label), Composed(label.size(), PlainText(font), Background, copies));
    }

    void LoweredTakesTheParentColour_data() {
        QTest::addColumn<TColor>("parentColor");
        QTest::addColumn<TColor>("text");
        // With a plain parent colour the lowered text takes two thirds of it, so yellow (255, 255,
        // 0) gives (170, 170, 0). With a system colour code it takes the button-shadow grey.
        QTest::newRow("plain colour: two thirds of it") << clYellow << TColor::FromRgb(170, 170, 0);
        QTest::newRow("system colour: button shadow") << clBtnFace << clGray;
    }

    void LoweredTakesTheParentColour() {
        QFETCH(TColor, parentColor);
        QFETCH(TColor, text);
        TdxfGroupBox parent;
        parent.setColor(parentColor);
        TdxfLabel label(&parent);
        SetUp(label);
        label.setColor(clAqua);
        // Lowered draws a white copy at (2, 2) and the text in the parent-derived colour at (1,
        // 1), with no copy in the label's own ink.
        label.setStyle(TdxfLabel::dxfLowered);
        // This first render is the one that makes the label take its parent's colour, so
        // ParentColor is true only afterwards.
        const QImage first = Rendered(label);
        QVERIFY(label.ParentColor());
        // The paint that switched to the parent's colour still filled with the label's own.
        QCOMPARE(first, Composed(label.size(), PlainText(), clAqua,
                                 {{QPoint(2, 2), clWhite}, {QPoint(1, 1), text}}));
        // A second render fills with the parent's colour, so the corner pixel now equals it.
        QCOMPARE(Rendered(label).pixel(0, 0), parentColor.ToQRgb());
    }

    void OutlineNeedsATrueTypeFont() {
        TdxfLabel label;
        SetUp(label);
        // The plain picture is the reference both for showing that the outline changes something
        // and for where the outline's ink may lie.
        const QImage plain = Rendered(label);
        label.setStyle(TdxfLabel::dxfOutLine);
        label.setPenWidth(1);
        const QImage outlined = Rendered(label);
        QVERIFY(outlined != plain);
        // The outline follows the unhinted letter shapes, so it may stray a pixel or two from the plain text.
        QVERIFY(
            Bounds(PixelsOf(plain, Ink)).adjusted(-2, -2, 2, 2).contains(Bounds(PixelsOf(outlined, Ink))));

        // With a non-TrueType family the outline style must draw the same picture as the normal
        // style.
        label.setFont(LayoutFont("MS Sans Serif", 20));
        label.setStyle(TdxfLabel::dxfNormal);
        const QImage rasterPlain = Rendered(label);
        label.setStyle(TdxfLabel::dxfOutLine);
        QCOMPARE(Rendered(label), rasterPlain);
    }

    void GlyphFillsTheLettersOfATrueTypeFont() {
        // A solid blue tile makes every pixel the glyph fills exactly blue, so those pixels can be
        // counted.
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(clBlue.ToQColor());
        TdxfLabel label;
        SetUp(label);
        const QRect text = Bounds(PlainText());
        label.setGlyph(tile);
        const QImage filled = Rendered(label);
        // With the glyph set no pixel keeps the ink colour. More blue pixels appear than half the
        // plain caption's count, and they stay within one pixel of the caption's bounds.
        QVERIFY(PixelsOf(filled, Ink).isEmpty());
        const QList<QPoint> blue = PixelsOf(filled, clBlue);
        QVERIFY(blue.size() > PlainText().size() / 2);
        QVERIFY(text.adjusted(-1, -1, 1, 1).contains(Bounds(blue)));

        // On a non-TrueType font the glyph has no effect: the picture with it equals the one after
        // clearing it.
        label.setFont(LayoutFont("MS Sans Serif", 20));
        const QImage raster = Rendered(label);
        label.setGlyph(QImage());
        QCOMPARE(raster, Rendered(label));
    }

    void AngleRules_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("message");
        // Each row gives the family, the requested angle, the angle Angle() must then report, and
        // whether a message box must appear. The label starts at 10 degrees, so a refused angle
        // leaves 10.
        QTest::newRow("90") << "DejaVu Sans" << 90 << 90 << false;
        QTest::newRow("360") << "DejaVu Sans" << 360 << 360 << false;
        // Angles outside 0 to 360 are refused without a message.
        QTest::newRow("negative") << "DejaVu Sans" << -1 << 10 << false;
        QTest::newRow("above 360") << "DejaVu Sans" << 361 << 10 << false;
        // A nonzero angle on a non-TrueType font is refused with a message, while 0 is kept
        // silently.
        QTest::newRow("not TrueType") << "MS Sans Serif" << 30 << 10 << true;
        QTest::newRow("not TrueType, 0") << "MS Sans Serif" << 0 << 0 << false;
    }

    void AngleRules() {
        QFETCH(QString, family);
        QFETCH(int, angle);
        QFETCH(int, stored);
        QFETCH(bool, message);
        TdxfLabel label;
        label.setFont(LayoutFont("DejaVu Sans", 20));
        // This is set while the font is TrueType, so 10 is accepted before the family changes.
        label.setAngle(10);
        label.setFont(LayoutFont(family, 20));
        // Answers the message box when its loop runs; destroyed with `answerer` if none shows.
        QObject answerer;
        QString shown;
        // A zero timer fires once an event loop runs. A modal box shown from setAngle runs one, so
        // the lambda can record the box's text and accept it, which lets setAngle return.
        QTimer::singleShot(0, &answerer, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        label.setAngle(angle);
        QCOMPARE(label.Angle(), stored);
        // An empty `shown` means no modal box was active when the timer fired.
        QCOMPARE(shown, message ? "The Angle property is applicable for the TrueType fonts only" : "");
    }

    void KeepsItsOwnFontOnAParent() {
        // The parent's font is bold, and it is replaced by an italic one after the label exists.
        // The label must keep the default layout font through both, neither inheriting the first
        // nor taking the second.
        QWidget parent;
        parent.setFont(LayoutFont("Arial", 20, true));
        TdxfLabel label(&parent);
        parent.setFont(LayoutFont("Times New Roman", 30, false, true));
        QCOMPARE(label.font(), DefaultLayoutFont());
        QVERIFY(!label.font().bold());
        QVERIFY(!label.font().italic());
    }

    void FullTurnDrawsLikeNone() {
        TdxfLabel label;
        SetUp(label);
        // A full turn must draw exactly as no turn. 180 degrees must change the picture, which
        // shows that the comparison can tell turned drawing from unturned.
        const QImage unturned = Rendered(label);
        label.setAngle(360);
        QCOMPARE(Rendered(label), unturned);
        label.setAngle(180);
        QVERIFY(Rendered(label) != unturned);
    }

    void TransparentLabelShowsWhatLiesBeneath() {
        QWidget parent;
        parent.resize(200, 60);
        parent.setAutoFillBackground(true);
        // Green is neither the background nor the ink, so every label pixel must be either green
        // showing through or ink.
        parent.setPalette(QPalette(clGreen.ToQColor()));
        TdxfLabel label(&parent);
        SetUp(label);
        label.setTransparent(true);
        // The parent's picture is cut to the label's rectangle so its pixels line up with
        // PlainText's.
        const QImage image = Rendered(parent).copy(label.geometry());
        QVERIFY(PixelsOf(image, Background).isEmpty());
        QCOMPARE(PixelsOf(image, Ink), PlainText());
        // Green plus ink pixels must make up the label's whole area, so no third colour appears
        // anywhere.
        QCOMPARE(PixelsOf(image, clGreen).size() + PixelsOf(image, Ink).size(),
                 label.width() * label.height());
    }

    void DisabledLabelLooksTheSame() {
        TdxfLabel label;
        SetUp(label);
        // With an effect set, disabling must grey out neither the caption nor its copies.
        label.Effect3D()->setDepth(2);
        const QImage enabled = Rendered(label);
        label.setEnabled(false);
        QCOMPARE(Rendered(label), enabled);
    }

    void EffectAssignmentCopiesTheSettings() {
        TdxfLabel label, other;
        // The label's own effect object is kept to check that assignment leaves the same object in
        // place.
        Tdxf3DEffect* own = label.Effect3D();
        other.Effect3D()->setStyle(Tdxf3DEffect::dxfFun);
        other.Effect3D()->setOrientation(Tdxf3DEffect::dxfTop);
        other.Effect3D()->setDepth(5);
        other.Effect3D()->setShadowedColor(clNavy);
        // Assigning another label's effect through the property system copies its settings into
        // the existing object and does not replace the pointer.
        QVERIFY(label.setProperty("Effect3D", QVariant::fromValue(other.Effect3D())));
        QCOMPARE(label.Effect3D(), own);
        QCOMPARE(own->Style(), Tdxf3DEffect::dxfFun);
        QCOMPARE(own->Orientation(), Tdxf3DEffect::dxfTop);
        QCOMPARE(own->Depth(), quint16(5));
        QCOMPARE(own->ShadowedColor(), clNavy);
        // Changing the label's effect afterwards leaves the other one unchanged, so the settings
        // were copied, not shared.
        QVERIFY(own->setProperty("Style", "dxfExtrude"));
        QCOMPARE(other.Effect3D()->Style(), Tdxf3DEffect::dxfFun);
    }
};

// QTEST_MAIN builds the application and runs each private slot once per row of its _data slot.
QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
