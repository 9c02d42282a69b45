/*
 * Tests for an elliptical colour button: the rings its faces are built from, where its glyph and
 * caption are drawn, how it looks when disabled, how mouse input turns into presses and clicks,
 * how grouped buttons and check boxes keep one member down, its hit region, and its properties set
 * by name. Most checks render the button and locate the pixels of a given colour, so glyphs are
 * filled with red, blue marks one pixel and black or grey finds the caption. The helpers above the
 * test class send enter and leave events, and GroupFixture builds two buttons and a check box
 * sharing a parent and group 1.
 */
#include "controls/ColorButton.h"

#include "ColorPrinting.h"
#include "WidgetPictures.h"
#include "controls/DxfCheckBox.h"
#include "controls/GdiCanvas.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A one-colour glyph whose bottom-left pixel, the transparent colour, is magenta.
QImage SolidGlyph(int width, int height, TColor color) {
    // The image has no alpha channel, so transparency can only be signalled by a colour; filling
    // first and then overwriting the bottom-left pixel gives exactly one transparent pixel, (0,
    // height - 1).
    QImage glyph(width, height, QImage::Format_RGB32);
    glyph.fill(color.ToQColor());
    glyph.setPixel(0, height - 1, clFuchsia.ToQRgb());
    return glyph;
}

// Sent with sendEvent, so the widget has handled the entry before this returns; the scene position
// is given the same value as the local one.
void Enter(QWidget& widget, QPoint position) {
    QEnterEvent enter(position, position, widget.mapToGlobal(position));
    QCoreApplication::sendEvent(&widget, &enter);
}

// A bare Leave event with no position, delivered synchronously like Enter.
void Leave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// The pointer comes in, presses and releases the left button, all at the centre.
void ClickInside(QWidget& widget) {
    // For a 45 x 45 button rect().center() is (22, 22), which lies inside the ellipse, unlike the
    // rectangle's corners.
    const QPoint centre = widget.rect().center();
    Enter(widget, centre);
    QTest::mousePress(&widget, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, centre);
}

// Members are built in declaration order, so parent exists before the three children take it, and
// destroyed in reverse, so the children go before the parent that holds them.
struct GroupFixture {
    QWidget parent;
    TdxfColorButton first{&parent};
    TdxfColorButton second{&parent};
    TdxfCheckBox box{&parent};

    explicit GroupFixture(bool allowAllUp = false) {
        for (TdxfColorButton* button : {&first, &second}) {
            // Both buttons are 45 x 45; the first spans x 0 to 44 and the second x 50 to 94,
            // leaving a five-pixel gap and no overlap.
            button->setGeometry(button == &first ? 0 : 50, 0, 45, 45);
            button->setGroupIndex(1);
            button->setAllowAllUp(allowAllUp);
        }
        // The check box always allows all members up, whatever the fixture's argument; only the
        // buttons take it.
        box.setGroupIndex(1);
        box.setAllowAllUp(true);
    }
};

} // namespace

class ColorButtonTest : public QObject {
    Q_OBJECT

private slots:
    // Worked case of a 45 x 45 white face: a 153 grey base, 32 rings shrinking toward the lightest
    // 238 grey, and a pressed face adding an inner dimple.
    void WhiteButtonFacesHaveTheWorkedRings() {
        QCOMPARE(TdxfColorButton::FaceBase(clWhite), TColor::FromRgb(153, 153, 153));

        const QList<TdxfColorButton::FaceRing> normal =
            TdxfColorButton::FaceRings(QSize(45, 45), clWhite, false);
        QCOMPARE(normal.size(), 32);
        // The first ring covers the whole face in the base colour.
        QCOMPARE(normal.first().rect, QRect(0, 0, 45, 45));
        QCOMPARE(normal.first().color, TColor::FromRgb(153, 153, 153));
        // The right edge is 45 - 36 / 31 = 43.8, rounded down.
        QCOMPARE(normal[1].rect, RectFromEdges(0, 0, 43, 43));
        // The innermost ring has shrunk to edge 9 on every side.
        QCOMPARE(normal.last().rect, RectFromEdges(9, 9, 9, 9));
        QCOMPARE(normal.last().color, TColor::FromRgb(238, 238, 238));

        // The stop rule never holds here: the pressed face keeps all 32 rings, then 26 dimple rings.
        const QList<TdxfColorButton::FaceRing> pressed =
            TdxfColorButton::FaceRings(QSize(45, 45), clWhite, true);
        QCOMPARE(pressed.size(), 32 + 26);
        QCOMPARE(pressed.mid(0, 32).last().rect, normal.last().rect);
        // The dimple restarts at the base colour, inset by 4 on each side of the 45-pixel face.
        QCOMPARE(pressed[32].rect, RectFromEdges(4, 4, 41, 41));
        QCOMPARE(pressed[32].color, TColor::FromRgb(153, 153, 153));
        QCOMPARE(pressed.last().rect, RectFromEdges(34, 34, 34, 34));
        QCOMPARE(pressed.last().color, TColor::FromRgb(238, 238, 238));
    }

    // Sweeps all 39 x 39 sizes from 2 to 40 and checks that the pressed face begins with exactly
    // the normal face's rings.
    void PressedStopRuleNeverCutsTheOuterRings() {
        // X1 never exceeds W div 5, which is above 3 x (W div 10) only for widths 5 to 9, and there only on
        // the last ring: the pressed face always has every outer ring before its dimple.
        const auto rects = [](const QList<TdxfColorButton::FaceRing>& rings) {
            QList<QRect> result;
            for (const TdxfColorButton::FaceRing& ring : rings)
                result.append(ring.rect);
            return result;
        };
        for (int width = 2; width <= 40; ++width)
            for (int height = 2; height <= 40; ++height) {
                const QSize size(width, height);
                const QList<QRect> normal = rects(TdxfColorButton::FaceRings(size, clWhite, false));
                const QList<QRect> pressed = rects(TdxfColorButton::FaceRings(size, clWhite, true));
                // The width and height go into the failure message so a failing size can be told
                // apart.
                QVERIFY2(pressed.mid(0, normal.size()) == normal,
                         qPrintable(QString("%1 x %2").arg(width).arg(height)));
            }
    }

    // A 1 x 1 face gets no rings even when pressed, so its only pixel is the base colour.
    void TinyFaceIsTheBaseColourOnly() {
        QVERIFY(TdxfColorButton::FaceRings(QSize(1, 1), clWhite, true).isEmpty());
        TdxfColorButton button;
        button.resize(1, 1);
        Rendered(button);
        // Rendered is called first so the faces have been built for the new 1 x 1 size.
        QCOMPARE(button.PressedFace().pixel(0, 0), TColor::FromRgb(153, 153, 153).ToQRgb());
    }

    // Pixel (0, 0) lies in the outermost ring, so it shows the face's base colour.
    void FacesFollowSizeAndColour() {
        TdxfColorButton button;
        button.resize(45, 45);
        Rendered(button);
        QCOMPARE(button.NormalFace().size(), QSize(45, 45));
        QCOMPARE(button.NormalFace().pixel(0, 0), TColor::FromRgb(153, 153, 153).ToQRgb());
        QVERIFY(button.NormalFace() != button.PressedFace());

        // No Rendered call follows setColor, yet the face already holds the new colour; a channel
        // at 255 becomes 153, as for white, and a channel at 0 stays 0.
        button.setColor(clRed);
        QCOMPARE(button.NormalFace().pixel(0, 0), TColor::FromRgb(153, 0, 0).ToQRgb());
        // A system colour code is used as its low three bytes, not as the colour it names.
        button.setColor(clBtnFace);
        QCOMPARE(button.NormalFace().pixel(0, 0), TColor::FromRgb(9, 0, 0).ToQRgb());

        // After a resize the faces are checked only once Rendered has been called.
        button.resize(60, 30);
        Rendered(button);
        QCOMPARE(button.PressedFace().size(), QSize(60, 30));
    }

    // A 32-pixel glyph on a 45-pixel face sits at (45 - 32) / 2 = 6 on each axis, and at 7 while
    // pressed; an empty caption list and a single empty line give the same place.
    void GlyphIsCentredAndShiftedWhilePressed_data() {
        QTest::addColumn<QStringList>("caption");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("no caption") << QStringList() << false << QPoint(6, 6);
        QTest::newRow("no caption, pressed") << QStringList() << true << QPoint(7, 7);
        QTest::newRow("one empty line") << QStringList{""} << false << QPoint(6, 6);
        QTest::newRow("one empty line, pressed") << QStringList{""} << true << QPoint(7, 7);
    }

    void GlyphIsCentredAndShiftedWhilePressed() {
        QFETCH(QStringList, caption);
        QFETCH(bool, pressed);
        QFETCH(QPoint, corner);
        TdxfColorButton button;
        button.resize(45, 45);
        button.setGlyph(SolidGlyph(32, 32, clRed));
        button.setCaption(caption);
        button.setPressedLook(pressed);
        // Red pixels mark the glyph; their bounding box gives its place and their count its drawn
        // area.
        const QList<QPoint> glyph = PixelsOf(Rendered(button), clRed);
        QCOMPARE(Bounds(glyph), QRect(corner, QSize(32, 32)));
        // The transparent colour is left out: the face shows through at the bottom-left pixel.
        QCOMPARE(glyph.size(), 32 * 32 - 1);
    }

    // Expected corners are derived from the caption's measured size, so the rows hold for any font
    // metrics.
    void GlyphPositionFollowsTheLayoutTable_data() {
        QTest::addColumn<TdxfColorButton::TdxfButtonLayout>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("glyph");
        QTest::addColumn<QStringList>("caption");
        QTest::addColumn<QPoint>("corner");
        using B = TdxfColorButton;
        const QStringList caption{"Печать", "отчёта"};
        // The caption's block as the button measures it: the widest line, and a "Wg" high line each.
        QImage scratch(1, 1, QImage::Format_RGB32);
        GdiCanvas canvas(scratch);
        canvas.SetFont(LayoutFont("DejaVu Sans", 14), clBlack);
        const int textWidth = std::max(canvas.TextWidth(caption[0]), canvas.TextWidth(caption[1]));
        const int textHeight = 2 * canvas.TextHeight("Wg");
        const int gap = 4, w = 141, h = 91, g = 16;
        // Worked for the 141 x 91 face and 16-pixel glyph: beside the text the glyph sits at y =
        // (91 - 16) / 2 = 37, and above or below it at x = (141 - 16) / 2 = 62.
        const int besideX = (w - g - gap - textWidth) / 2, aboveY = (h - g - textHeight - gap) / 2;
        QTest::newRow("left") << B::dxfGlyphLeft << QSize(w, h) << QSize(g, g) << caption
                              << QPoint(besideX, (h - g) / 2);
        QTest::newRow("right") << B::dxfGlyphRight << QSize(w, h) << QSize(g, g) << caption
                               << QPoint(besideX + textWidth + gap, (h - g) / 2);
        QTest::newRow("top") << B::dxfGlyphTop << QSize(w, h) << QSize(g, g) << caption
                             << QPoint((w - g) / 2, aboveY);
        QTest::newRow("bottom") << B::dxfGlyphBottom << QSize(w, h) << QSize(g, g) << caption
                                << QPoint((w - g) / 2, aboveY + textHeight + gap);
        // Halves truncate toward zero: -5 halves to -2.
        QTest::newRow("larger than the face")
            << B::dxfGlyphLeft << QSize(45, 45) << QSize(50, 50) << QStringList() << QPoint(-2, -2);
        QTest::newRow("larger, top") << B::dxfGlyphTop << QSize(45, 45) << QSize(50, 50) << QStringList()
                                     << QPoint(-2, -2);
    }

    void GlyphPositionFollowsTheLayoutTable() {
        QFETCH(TdxfColorButton::TdxfButtonLayout, layout);
        QFETCH(QSize, size);
        QFETCH(QSize, glyph);
        QFETCH(QStringList, caption);
        QFETCH(QPoint, corner);
        TdxfColorButton button;
        button.resize(size);
        button.setCaptionFont(LayoutFont("DejaVu Sans", 14));
        // A marker pixel in the glyph's middle shows where its corner went (the corners of the face lie
        // outside the elliptical region).
        const QPoint marker(glyph.width() / 2, glyph.height() / 2);
        QImage marked = SolidGlyph(glyph.width(), glyph.height(), clRed);
        marked.setPixel(marker, clBlue.ToQRgb());
        button.setGlyph(marked);
        button.setCaption(caption);
        button.setGlyphLayout(layout);
        // Expecting a one-element list also proves the marker is drawn once and not clipped.
        QCOMPARE(PixelsOf(Rendered(button), clBlue), QList<QPoint>{corner + marker});
        button.setPressedLook(true);
        // The pressed look moves the glyph by one pixel right and down.
        QCOMPARE(PixelsOf(Rendered(button), clBlue), QList<QPoint>{corner + marker + QPoint(1, 1)});
    }

    void LayoutPlacesGlyphBesideTheCaption_data() {
        QTest::addColumn<TdxfColorButton::TdxfButtonLayout>("layout");
        QTest::newRow("left") << TdxfColorButton::dxfGlyphLeft;
        QTest::newRow("right") << TdxfColorButton::dxfGlyphRight;
        QTest::newRow("top") << TdxfColorButton::dxfGlyphTop;
        QTest::newRow("bottom") << TdxfColorButton::dxfGlyphBottom;
    }

    // Checks relative placement and centring on a 140 x 90 face, independent of exact text
    // metrics.
    void LayoutPlacesGlyphBesideTheCaption() {
        QFETCH(TdxfColorButton::TdxfButtonLayout, layout);
        TdxfColorButton button;
        button.resize(140, 90);
        button.setCaptionFont(LayoutFont("DejaVu Sans", 14));
        button.setGlyph(SolidGlyph(16, 16, clRed));
        button.setCaption({"Печать", "отчёта"});
        button.setGlyphLayout(layout);
        const QImage normal = Rendered(button);
        const QRect glyph = Bounds(PixelsOf(normal, clRed));
        // The caption is found by its black pixels, so it must be drawn in black when nothing else
        // is set.
        const QRect text = Bounds(PixelsOf(normal, clBlack));
        QCOMPARE(glyph.size(), QSize(16, 16));
        QVERIFY(!text.isEmpty());
        switch (layout) {
        case TdxfColorButton::dxfGlyphLeft:
            QVERIFY(glyph.right() < text.left());
            break;
        case TdxfColorButton::dxfGlyphRight:
            QVERIFY(glyph.left() > text.right());
            break;
        case TdxfColorButton::dxfGlyphTop:
            QVERIFY(glyph.bottom() < text.top());
            break;
        case TdxfColorButton::dxfGlyphBottom:
            QVERIFY(glyph.top() > text.bottom());
            break;
        }
        // The block of glyph and caption is centred on the face.
        const QRect block = glyph | text;
        // The tolerance of 2 and 3 pixels allows for the truncating halves in the layout.
        QVERIFY(qAbs(block.center().x() - 70) <= 2);
        QVERIFY(qAbs(block.center().y() - 45) <= 3);

        button.setPressedLook(true);
        const QImage pressed = Rendered(button);
        // Pressing shifts the glyph and the caption by the same (1, 1), keeping the block intact.
        QCOMPARE(Bounds(PixelsOf(pressed, clRed)), glyph.translated(1, 1));
        QCOMPARE(Bounds(PixelsOf(pressed, clBlack)), text.translated(1, 1));
    }

    // A disabled button keeps its glyph as it was, while its caption turns from black into a grey
    // copy plus a white copy.
    void DisabledButtonEngravesItsCaptionOnly() {
        TdxfColorButton button;
        button.resize(120, 45);
        button.setCaptionFont(LayoutFont("DejaVu Sans", 14));
        button.setGlyph(SolidGlyph(16, 16, clRed));
        button.setCaption({"Печать"});
        const QImage enabled = Rendered(button);
        button.setEnabledState(false);
        const QImage disabled = Rendered(button);

        QCOMPARE(PixelsOf(disabled, clRed), PixelsOf(enabled, clRed));
        QVERIFY(PixelsOf(disabled, clBlack).isEmpty());
        const QList<QPoint> shadow = PixelsOf(disabled, clGray);
        const QList<QPoint> highlight = PixelsOf(disabled, clWhite);
        // The grey copy covers exactly the area the black text had.
        QCOMPARE(Bounds(shadow), Bounds(PixelsOf(enabled, clBlack)));
        // Together the two copies reach one pixel further right and down than the grey one alone.
        QCOMPARE(Bounds(highlight + shadow), Bounds(shadow).adjusted(0, 0, 1, 1));

        // Without caption text a disabled button looks exactly like an enabled one.
        button.setCaption({});
        const QImage disabledWithoutText = Rendered(button);
        button.setEnabledState(true);
        QCOMPARE(disabledWithoutText, Rendered(button));
    }

    // Both events target the corner (0, 0), which is outside the ellipse, and no Enter is sent;
    // the queued press and release, delivered by sendPostedEvents, still give exactly one click
    // and leave the button unpressed.
    void ClickPostedAtTheCornerClicksOnce() {
        TdxfColorButton button;
        button.resize(45, 45);
        QSignalSpy clicks(&button, &TdxfColorButton::OnClick);
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, QPointF(0, 0),
                                                             button.mapToGlobal(QPointF(0, 0)),
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(0, 0),
                                                             button.mapToGlobal(QPointF(0, 0)),
                                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::sendPostedEvents(&button);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(!button.PressedLook());
    }

    // The click is emitted on release before the pressed look is cleared, and a button outside a
    // group does not stay down.
    void PressShowsThePressedFaceUntilTheRelease() {
        TdxfColorButton button;
        button.resize(45, 45);
        QSignalSpy clicks(&button, &TdxfColorButton::OnClick);
        connect(&button, &TdxfColorButton::OnClick, this, [&] {
            // The handler runs while the pressed face is still shown.
            QVERIFY(button.PressedLook());
        });
        Enter(button, QPoint(22, 22));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(22, 22));
        QVERIFY(button.PressedLook());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(22, 22));
        QCOMPARE(clicks.size(), 1);
        QVERIFY(!button.PressedLook());
        QVERIFY(!button.Down());
    }

    // The press is taken at the centre; (1, 1) is outside the ellipse, (20, 25) inside it, and
    // (80, 80) outside the widget.
    void LeavingWhilePressedHidesThePressedFace() {
        TdxfColorButton button;
        button.resize(45, 45);
        QSignalSpy clicks(&button, &TdxfColorButton::OnClick);
        Enter(button, QPoint(22, 22));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(22, 22));
        // The pointer stays grabbed: crossing the ellipse's edge is seen in the moves.
        QTest::mouseMove(&button, QPoint(1, 1));
        QVERIFY(!button.PressedLook());
        QTest::mouseMove(&button, QPoint(20, 25));
        QVERIFY(button.PressedLook());
        QTest::mouseMove(&button, QPoint(80, 80));
        QVERIFY(!button.PressedLook());
        // Releasing away from the ellipse gives no click.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 80));
        Leave(button);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(!button.PressedLook());
    }

    void DoubleClick_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<bool>>("downs"); // the double-click flag of each OnMouseDown
        QTest::addColumn<int>("doubleClicks");
        QTest::addColumn<int>("clicks");
        // The left double click is also a press: a second, plain OnMouseDown and a click on its release.
        QTest::newRow("left") << Qt::LeftButton << QList<bool>{false, true, false} << 1 << 2;
        // The right button reports its downs, one of them flagged, but never clicks and never
        // shows the pressed look.
        QTest::newRow("right") << Qt::RightButton << QList<bool>{false, true} << 0 << 0;
    }

    void DoubleClick() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<bool>, downs);
        QFETCH(int, doubleClicks);
        QFETCH(int, clicks);
        TdxfColorButton colorButton;
        colorButton.resize(45, 45);
        QSignalSpy clickSpy(&colorButton, &TdxfColorButton::OnClick);
        QSignalSpy doubleClickSpy(&colorButton, &TdxfColorButton::OnDblClick);
        QList<bool> downFlags;
        connect(&colorButton, &TdxfColorButton::OnMouseDown, this,
                [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint, bool doubleClick) {
                    downFlags.append(doubleClick);
                });
        Enter(colorButton, QPoint(22, 22));
        // The sequence of a real double click: the double click takes the place of the second press.
        QTest::mousePress(&colorButton, button, {}, QPoint(22, 22));
        QTest::mouseRelease(&colorButton, button, {}, QPoint(22, 22));
        QTest::mouseDClick(&colorButton, button, {}, QPoint(22, 22));
        // Between the double click and its release, only the left button shows the pressed face.
        QCOMPARE(colorButton.PressedLook(), button == Qt::LeftButton);
        QTest::mouseRelease(&colorButton, button, {}, QPoint(22, 22));
        QCOMPARE(downFlags, downs);
        QCOMPARE(doubleClickSpy.size(), doubleClicks);
        QCOMPARE(clickSpy.size(), clicks);
    }

    // The same left-button sequence as the double-click case, plus a move and a direct Click call:
    // every mouse signal still fires, but no click does and the pressed look never appears.
    void DisabledButtonDeliversMouseSignalsButNoClick() {
        TdxfColorButton button;
        button.resize(45, 45);
        button.setEnabledState(false);
        QSignalSpy clicks(&button, &TdxfColorButton::OnClick);
        QSignalSpy downs(&button, &TdxfColorButton::OnMouseDown);
        QSignalSpy moves(&button, &TdxfColorButton::OnMouseMove);
        QSignalSpy ups(&button, &TdxfColorButton::OnMouseUp);
        QSignalSpy doubleClicks(&button, &TdxfColorButton::OnDblClick);
        Enter(button, QPoint(22, 22));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(22, 22));
        QVERIFY(!button.PressedLook());
        QTest::mouseMove(&button, QPoint(23, 22));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(23, 22));
        QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(22, 22));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(22, 22));
        button.Click();
        QCOMPARE(clicks.size(), 0);
        // Three downs: the press, and the two that the double-click row also reports.
        QCOMPARE(downs.size(), 3);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(ups.size(), 2);
        QCOMPARE(doubleClicks.size(), 1);
    }

    // A button that has not been given a group refuses to go down; once in group 2, setDown takes
    // effect and shows the pressed look.
    void DownStaysUpOutsideAGroup() {
        TdxfColorButton button;
        button.setDown(true);
        QVERIFY(!button.Down());
        QVERIFY(!button.PressedLook());
        button.setGroupIndex(2);
        button.setDown(true);
        QVERIFY(button.Down());
        QVERIFY(button.PressedLook());
    }

    // Clicking a grouped button leaves it down; clicking a second member puts the first up and
    // clears its pressed look.
    void GroupKeepsAtMostOneDown() {
        GroupFixture group;
        ClickInside(group.first);
        QVERIFY(group.first.Down());

        ClickInside(group.second);
        QVERIFY(group.second.Down());
        QVERIFY(!group.first.Down());
        QVERIFY(!group.first.PressedLook());

        // A check box of the same parent and group is a member too, both ways.
        group.box.setChecked(true);
        QVERIFY(!group.second.Down());
        group.first.setDown(true);
        QVERIFY(!group.box.Checked());
    }

    // Pressing and releasing over a button that is already down: it stays down unless all up is
    // allowed, or the pointer left before the release.
    void ReleaseOverADownButton_data() {
        QTest::addColumn<bool>("allowAllUp");
        QTest::addColumn<bool>("leaveBeforeRelease");
        QTest::addColumn<bool>("staysDown");
        QTest::newRow("all up not allowed") << false << false << true;
        QTest::newRow("all up allowed") << true << false << false;
        QTest::newRow("released after leaving") << false << true << false;
    }

    void ReleaseOverADownButton() {
        QFETCH(bool, allowAllUp);
        QFETCH(bool, leaveBeforeRelease);
        QFETCH(bool, staysDown);
        GroupFixture group(allowAllUp);
        ClickInside(group.first);
        QVERIFY(group.first.Down());

        // The pointer already entered this button during ClickInside, so no new Enter is sent.
        QTest::mousePress(&group.first, Qt::LeftButton, {}, QPoint(22, 22));
        if (leaveBeforeRelease)
            QTest::mouseMove(&group.first, QPoint(100, 22));
        QTest::mouseRelease(&group.first, Qt::LeftButton, {},
                            leaveBeforeRelease ? QPoint(100, 22) : QPoint(22, 22));
        QCOMPARE(group.first.Down(), staysDown);
        QCOMPARE(group.first.PressedLook(), staysDown);
    }

    // While the first button is held, setDown on it is ignored and the second stays down; only the
    // release puts the first down and the second up.
    void SettingDownWhileHeldChangesNothing() {
        GroupFixture group;
        group.second.setDown(true);
        Enter(group.first, QPoint(22, 22));
        QTest::mousePress(&group.first, Qt::LeftButton, {}, QPoint(22, 22));
        group.first.setDown(true);
        QVERIFY(!group.first.Down());
        QVERIFY(group.second.Down());
        QTest::mouseRelease(&group.first, Qt::LeftButton, {}, QPoint(22, 22));
        QVERIFY(group.first.Down());
        QVERIFY(!group.second.Down());
    }

    // childAt follows the button's region: parent point (32, 32) is the button's centre (22, 22),
    // and (11, 11) is its corner (1, 1).
    void RegionIsTheEllipseAndEmptyWhenNotVisible() {
        QWidget parent;
        parent.resize(100, 100);
        TdxfColorButton button(&parent);
        button.setGeometry(10, 10, 45, 45);
        parent.show();
        // childAt is checked only after the window has been shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(parent.childAt(32, 32), &button);
        // The corner of the bounding rectangle lies outside the ellipse.
        QCOMPARE(parent.childAt(11, 11), nullptr);

        // Hiding through the button's own flag keeps the widget visible and its geometry
        // unchanged, but makes nothing hit-testable; restoring the flag brings back the ellipse.
        button.setVisibleState(false);
        QVERIFY(button.isVisible());
        QCOMPARE(button.geometry(), QRect(10, 10, 45, 45));
        QCOMPARE(parent.childAt(32, 32), nullptr);
        button.setVisibleState(true);
        QCOMPARE(parent.childAt(32, 32), &button);
    }

    // Enum and colour values are set from their names as strings, and setProperty returns true
    // because each of these names is a declared property.
    void PropertiesAreSettableByName() {
        TdxfColorButton button;
        QVERIFY(button.setProperty("Layout", "dxfGlyphBottom"));
        QCOMPARE(button.Layout(), TdxfColorButton::dxfGlyphBottom);
        QVERIFY(button.setProperty("Color", "clYellow"));
        QCOMPARE(button.Color(), clYellow);
        QVERIFY(button.setProperty("Caption", QStringList{"a", "b"}));
        QCOMPARE(button.Caption().size(), 2);
        QVERIFY(button.setProperty("Enabled", false));
        QVERIFY(!button.Enabled());
        // The button's own flag: the widget itself keeps receiving input.
        QVERIFY(button.isEnabled());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot, with its
// _data rows; the moc include is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(ColorButtonTest)
#include "ColorButtonTest.moc"
