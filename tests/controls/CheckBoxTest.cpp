/*
 * Tests the check box control and its shared picture strip by drawing widgets to images and
 * counting pixels of given colours. The tests cover the strip's layout, where the picture and
 * caption are drawn in each state, how the style is clamped, sizing, and the group rules under
 * clicks and under program calls. They also cover mouse and keyboard handling, focus and its mark,
 * sharing a group with a colour button, and setting properties by name. ShownCell predicts what
 * the box should show for one cell. AnswerGroup, FocusWindow and StripReplacement set up the
 * boxes, window and strip a test needs and clean them up.
 */
#include "ColorPrinting.h"
#include "WidgetPictures.h"
#include "controls/ColorButton.h"
#include "controls/DxfCheckBox.h"
#include "controls/GdiCanvas.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Used both as the box's colour and as the fill for transparent strip pixels, so a background
// count includes both.
constexpr TColor Background = clTeal;

// The strip cell of look `style` and `state` as the box shows it: its transparent colour in `background`.
QImage ShownCell(int style, int state, TColor background) {
    const QImage& strip = CheckBoxStrip::Image();
    const int side = strip.height();
    // Cells are laid out look by look, four states a look as the strip test counts them. For
    // example, style 8 in state 3 is cell 31, at x 558 when the side is 18.
    QImage cell = strip.copy(side * ((style - 1) * CheckBoxStrip::StatesPerLook + state), 0, side, side)
                      .convertToFormat(QImage::Format_RGB32);
    // The bottom-left pixel is the strip's transparent key. The cell is converted first so that
    // colours, not palette indexes, are compared.
    const QRgb transparent = cell.pixel(0, side - 1);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (cell.pixel(x, y) == transparent)
                cell.setPixel(x, y, background.ToQRgb());
    return cell;
}

// Five captionless answer boxes on one parent, as the main window has them.
struct AnswerGroup {
    QWidget parent;
    QList<TdxfCheckBox*> boxes;

    // The boxes are children of `parent`, which deletes them. Auto size is off, so each keeps its
    // 20 x 30 geometry, 40 pixels below the one before.
    AnswerGroup(int groupIndex, bool allowAllUp) {
        for (int i = 0; i < 3; ++i) {
            auto* box = new TdxfCheckBox(&parent);
            box->setGroupIndex(groupIndex);
            box->setAllowAllUp(allowAllUp);
            box->setAutoSize(false);
            box->setGeometry(0, 40 * i, 20, 30);
            boxes.append(box);
        }
    }
    QList<bool> States() const {
        QList<bool> states;
        for (const TdxfCheckBox* box : boxes)
            states.append(box->Checked());
        return states;
    }
};

// A shown, active window with a line edit holding the focus and a check box below it.
struct FocusWindow {
    QWidget window;
    QLineEdit other{&window};
    TdxfCheckBox box{&window};

    // The window must be active before focus can be set; the line edit then holds it, so the box
    // starts unfocused.
    FocusWindow() {
        window.resize(200, 100);
        box.setFont(LayoutFont("DejaVu Sans", 12));
        box.setColor(Background);
        box.move(0, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus();
    }
};

// Restores the loaded strip after a test that replaces it.
struct StripReplacement {
    // Copied during member initialisation, before the constructor body replaces the strip.
    const QImage loaded = CheckBoxStrip::Image();
    explicit StripReplacement(const QImage& strip) { CheckBoxStrip::Replace(strip); }
    // Runs when the test returns early on a failed check too, so later tests see the loaded strip.
    ~StripReplacement() { CheckBoxStrip::Replace(loaded); }
};

} // namespace

class CheckBoxTest : public QObject {
    Q_OBJECT

private slots:
    void StripHasFourteenLooksOnAKeyedBackground() {
        const QImage& strip = CheckBoxStrip::Image();
        // 56 cells of 18 pixels make the width of 1008.
        QCOMPARE(strip.size(), QSize(1008, 18));
        QCOMPARE(strip.format(), QImage::Format_Indexed8);
        QCOMPARE(CheckBoxStrip::LookCount(), 14);
        for (int cell = 0; cell < 56; ++cell) {
            const QImage picture = strip.copy(18 * cell, 0, 18, 18);
            QCOMPARE(picture.pixel(0, 17), clFuchsia.ToQRgb());
            // A cell that is all key colour would have 18 x 18 fuchsia pixels, so fewer means
            // something is drawn.
            QVERIFY2(PixelsOf(picture.convertToFormat(QImage::Format_RGB32), clFuchsia).size() < 18 * 18,
                     qPrintable(QString("cell %1 is empty").arg(cell)));
        }
        // Each look's four states differ from one another.
        for (int style = 1; style <= 14; ++style)
            for (int state = 0; state < 4; ++state)
                for (int other = state + 1; other < 4; ++other)
                    QVERIFY2(
                        ShownCell(style, state, Background) != ShownCell(style, other, Background),
                        qPrintable(QString("style %1 states %2 and %3").arg(style).arg(state).arg(other)));
    }

    void AnswerBoxDrawsItsCellCentredAtTheLeft_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRect>("picture");
        // The 18-pixel cell is centred in the height: (30 - 18) / 2 puts it at rows 6 to 24, and
        // for a height of 40 at 11 to 29.
        QTest::newRow("20 x 30") << 30 << false << true << RectFromEdges(0, 6, 18, 24);
        QTest::newRow("20 x 30 checked") << 30 << true << true << RectFromEdges(0, 6, 18, 24);
        QTest::newRow("20 x 40 checked") << 40 << true << true << RectFromEdges(0, 11, 18, 29);
        QTest::newRow("20 x 40 disabled") << 40 << false << false << RectFromEdges(0, 11, 18, 29);
        QTest::newRow("20 x 40 checked, disabled") << 40 << true << false << RectFromEdges(0, 11, 18, 29);
    }

    void AnswerBoxDrawsItsCellCentredAtTheLeft() {
        QFETCH(int, height);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(QRect, picture);
        TdxfCheckBox box;
        box.setAutoSize(false);
        box.resize(20, height);
        box.setColor(Background);
        box.setStyle(8);
        box.setChecked(checked);
        box.setEnabled(enabled);
        QCOMPARE(box.PictureRect(), picture);

        const QImage image = Rendered(box);
        // The state is 1 when checked plus 2 when disabled, so checked and disabled is state 3.
        QCOMPARE(image.copy(picture), ShownCell(8, (checked ? 1 : 0) + (enabled ? 0 : 2), Background));
        // Every pixel outside the cell; for 20 x 30 that is 600 - 324 = 276.
        const int pixelsAround = 20 * height - 18 * 18;
        // The background found outside the cell must cover all of it, so nothing else is drawn
        // there.
        QCOMPARE(PixelsOf(image, Background).size() - PixelsOf(image.copy(picture), Background).size(),
                 pixelsAround);
    }

    void StyleIsClampedToTheStrip_data() {
        QTest::addColumn<bool>("emptyStrip");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("style");
        // The lower bound of 1 holds even with an empty strip, while the upper bound needs looks
        // to count: 20 stays 20 only when the strip is empty.
        QTest::newRow("0") << false << 0 << 1;
        QTest::newRow("negative") << false << -3 << 1;
        QTest::newRow("in range") << false << 7 << 7;
        QTest::newRow("last") << false << 14 << 14;
        QTest::newRow("20") << false << 20 << 14;
        QTest::newRow("20, empty strip") << true << 20 << 20;
        QTest::newRow("0, empty strip") << true << 0 << 1;
    }

    void StyleIsClampedToTheStrip() {
        QFETCH(bool, emptyStrip);
        QFETCH(int, requested);
        QFETCH(int, style);
        // A non-empty row replaces the strip with itself, so both kinds of row go through the same
        // set-up.
        StripReplacement strip(emptyStrip ? QImage() : CheckBoxStrip::Image());
        TdxfCheckBox box;
        box.setStyle(requested);
        QCOMPARE(box.Style(), style);
    }

    void EmptyStripDrawsTheCaptionOnly() {
        StripReplacement strip{QImage()};
        TdxfCheckBox box;
        box.setFont(LayoutFont("DejaVu Sans", 12));
        box.setColor(Background);
        box.setCaption("Ответ");
        const QImage image = Rendered(box);
        // Every pixel is background or caption black, so no strip pixel was drawn.
        QCOMPARE(PixelsOf(image, Background).size() + PixelsOf(image, clBlack).size(),
                 box.width() * box.height());
        QVERIFY(!PixelsOf(image, clBlack).isEmpty());
    }

    void UserPicturesReplaceTheStripAndIgnoreDisabling() {
        // The white bottom-left pixel is this picture's transparent key, so it is left out when
        // the picture is drawn.
        QImage checkedPicture(10, 8, QImage::Format_RGB32);
        checkedPicture.fill(clRed.ToQColor());
        checkedPicture.setPixel(0, 7, clWhite.ToQRgb());
        QImage uncheckedPicture(6, 12, QImage::Format_RGB32);
        uncheckedPicture.fill(clBlue.ToQColor());
        TdxfCheckBox box;
        box.setAutoSize(false);
        box.resize(40, 20);
        box.setColor(Background);
        box.setGlyphChecked(checkedPicture);
        box.setGlyphUnChecked(uncheckedPicture);
        // The picture rectangle is as large as the larger of the two in each direction.
        QCOMPARE(box.PictureRect(), QRect(0, 4, 10, 12));

        box.setChecked(true);
        const QImage checked = Rendered(box);
        const QList<QPoint> red = PixelsOf(checked, clRed);
        // The 8-high picture is centred in the 12-high picture rectangle at row 4: 4 + (12 - 8) /
        // 2 = 6.
        QCOMPARE(Bounds(red), QRect(0, 6, 10, 8));
        // All of the picture's 80 pixels but the transparent corner.
        QCOMPARE(red.size(), 10 * 8 - 1);
        QVERIFY(PixelsOf(checked, clWhite).isEmpty());

        box.setEnabled(false);
        // A user picture has no disabled look, so disabling changes nothing.
        QCOMPARE(Rendered(box), checked);
        box.setChecked(false);
        QVERIFY(PixelsOf(Rendered(box), clBlue).isEmpty()); // blue was its own transparent colour
    }

    void CaptionSideFollowsTheAlignment_data() {
        QTest::addColumn<TdxfCheckBox::TdxfCBAlignment>("alignment");
        // taRightJustify puts the picture on the left and the caption after it; taLeftJustify is
        // the reverse.
        QTest::newRow("picture left") << TdxfCheckBox::taRightJustify;
        QTest::newRow("picture right") << TdxfCheckBox::taLeftJustify;
    }

    void CaptionSideFollowsTheAlignment() {
        QFETCH(TdxfCheckBox::TdxfCBAlignment, alignment);
        TdxfCheckBox box;
        box.setFont(LayoutFont("DejaVu Sans", 12));
        box.setColor(Background);
        box.setAlignment(alignment);
        box.setCaption("Выйти");
        const QRect picture = box.PictureRect();
        const QRect caption = Bounds(PixelsOf(Rendered(box), clBlack));
        if (alignment == TdxfCheckBox::taRightJustify) {
            QCOMPARE(picture.left(), 0);
            // More than two pixels separate the caption from the picture.
            QVERIFY(caption.left() > picture.right() + 2);
        } else {
            QCOMPARE(picture.right(), box.width() - 1);
            QVERIFY(caption.right() < picture.left());
        }
    }

    void DisabledCaptionIsEngraved() {
        TdxfCheckBox box;
        box.setFont(LayoutFont("DejaVu Sans", 12));
        box.setColor(Background);
        box.setCaption("Ответ");
        const QRect enabledText = Bounds(PixelsOf(Rendered(box), clBlack));
        box.setEnabled(false);
        const QImage disabled = Rendered(box);
        QVERIFY(PixelsOf(disabled, clBlack).isEmpty());
        // The search starts past the 18-pixel picture column, so the strip's own grey and white
        // pixels are not counted.
        const QRect grey = Bounds(PixelsOf(disabled, clGray, QRect(18, 0, box.width(), box.height())));
        QCOMPARE(grey, enabledText);
        // The white copy lies one pixel right and down, cut by the caption rectangle.
        QCOMPARE(Bounds(PixelsOf(disabled, clWhite, QRect(18, 0, box.width(), box.height()))).topLeft(),
                 grey.topLeft() + QPoint(1, 1));
    }

    void AutoSizeFitsPictureAndCaption() {
        TdxfCheckBox box;
        // A new box keeps its default size until a font or caption change fits it.
        QCOMPARE(box.size(), QSize(100, 17)); // the constructor does not fit
        const QFont font = LayoutFont("DejaVu Sans", 20);
        box.setFont(font);
        box.setCaption("Начать тестирование");
        const QFontMetrics metrics(font);
        // Width is the caption's advance plus the 18-pixel picture and 4 more; height is the text
        // height plus 2.
        QCOMPARE(box.size(),
                 QSize(metrics.horizontalAdvance("Начать тестирование") + 18 + 4, metrics.height() + 2));

        box.setFont(LayoutFont("DejaVu Sans", 8));
        // The text height plus 2 is now below the picture's 18, so the picture sets the height.
        QCOMPARE(box.height(), 18); // the picture is the taller now

        box.setAutoSize(false);
        box.resize(20, 40);
        box.setCaption("Другое");
        // With auto size off, a new caption leaves the set size alone.
        QCOMPARE(box.size(), QSize(20, 40));
    }

    void ClicksFollowTheGroupRules_data() {
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<bool>("allowAllUp");
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<bool>>("after");
        using States = QList<bool>;
        // Group 0 toggles each box on its own. A positive group keeps a checked box checked and
        // unchecks its siblings. Allowing all up lets the checked box be unchecked. A negative
        // group neither unchecks siblings nor lets the checked box go.
        QTest::newRow("no group: checks")
            << 0 << false << States{true, false, false} << 1 << States{true, true, false};
        QTest::newRow("no group: unchecks")
            << 0 << false << States{true, true, false} << 0 << States{false, true, false};
        QTest::newRow("group: checked stays")
            << 1 << false << States{true, false, false} << 0 << States{true, false, false};
        QTest::newRow("group: other is unchecked")
            << 1 << false << States{true, false, false} << 2 << States{false, false, true};
        QTest::newRow("group, all up: unchecks")
            << 1 << true << States{true, false, false} << 0 << States{false, false, false};
        QTest::newRow("negative group: checked stays")
            << -1 << true << States{true, false, false} << 0 << States{true, false, false};
        QTest::newRow("negative group: siblings stay")
            << -1 << true << States{true, false, false} << 1 << States{true, true, false};
    }

    void ClicksFollowTheGroupRules() {
        QFETCH(int, groupIndex);
        QFETCH(bool, allowAllUp);
        QFETCH(QList<bool>, before);
        QFETCH(int, clicked);
        QFETCH(QList<bool>, after);
        // Checked while the group is not yet set, as a stored layout sets them: no sibling is unchecked.
        AnswerGroup group(0, true);
        for (int i = 0; i < before.size(); ++i)
            group.boxes[i]->setChecked(before[i]);
        for (TdxfCheckBox* box : group.boxes) {
            box->setGroupIndex(groupIndex);
            box->setAllowAllUp(allowAllUp);
        }
        // Setting the group afterwards must not have changed any state.
        QCOMPARE(group.States(), before);

        QSignalSpy clicks(group.boxes[clicked], &TdxfCheckBox::OnClick);
        // (9, 15) lies inside the picture of a 20 x 30 box. Even a click that changes nothing
        // sends exactly one OnClick.
        QTest::mouseClick(group.boxes[clicked], Qt::LeftButton, {}, QPoint(9, 15));
        QCOMPARE(group.States(), after);
        QCOMPARE(clicks.size(), 1);
    }

    // In a group that does not allow all up, the program cannot uncheck its only checked box.
    void ProgramUncheckingObeysTheGroupRules() {
        AnswerGroup group(1, false);
        group.boxes[0]->setChecked(true);
        group.boxes[0]->setChecked(false);
        QVERIFY(group.boxes[0]->Checked());
        // The main window empties the group by allowing all up for a moment.
        for (TdxfCheckBox* box : group.boxes)
            box->setAllowAllUp(true);
        // Checking the second box unchecks the first through the group; unchecking it is then
        // allowed, leaving all three unchecked.
        group.boxes[1]->setChecked(true);
        group.boxes[1]->setChecked(false);
        QCOMPARE(group.States(), (QList<bool>{false, false, false}));
    }

    // The same group index on different parents makes separate groups: checking the right box
    // leaves the left one checked.
    void GroupIsPerParent() {
        QWidget window;
        QWidget left(&window), right(&window);
        TdxfCheckBox onLeft(&left), onRight(&right);
        for (TdxfCheckBox* box : {&onLeft, &onRight})
            box->setGroupIndex(1);
        onLeft.setChecked(true);
        onRight.setChecked(true);
        QVERIFY(onLeft.Checked());
    }

    // The release at x 25 is outside the 20-pixel width, so the press does not become a click.
    void ReleaseOutsideDoesNotClick() {
        TdxfCheckBox box;
        box.setAutoSize(false);
        box.resize(20, 30);
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(25, 5));
        QVERIFY(!box.Checked());
    }

    // The first press and release check the box; a double-click press and its release uncheck it,
    // so two OnClick signals report true, then false.
    void DoubleClickTogglesTwice() {
        TdxfCheckBox box;
        QList<bool> states;
        connect(&box, &TdxfCheckBox::OnClick, this, [&] { states.append(box.Checked()); });
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(states, (QList<bool>{true, false}));
    }

    // Only the release of the space key checks the box. Auto-repeated events, marked by the last
    // argument, do nothing, and neither does another key.
    void SpaceBarActsOnRelease() {
        TdxfCheckBox box;
        QTest::keyPress(&box, Qt::Key_Space);
        QVERIFY(!box.Checked());
        // Held down, the key repeats as release and press pairs.
        QTest::simulateEvent(&box, false, Qt::Key_Space, {}, " ", true);
        QTest::simulateEvent(&box, true, Qt::Key_Space, {}, " ", true);
        QVERIFY(!box.Checked());
        QTest::keyRelease(&box, Qt::Key_Space);
        QVERIFY(box.Checked());
        QTest::keyClick(&box, Qt::Key_A);
        QVERIFY(box.Checked());
    }

    // The handler gets the key by reference; setting it to 0 keeps the release from toggling the
    // box.
    void KeyUpHandlerMayTakeTheSpace() {
        TdxfCheckBox box;
        connect(&box, &TdxfCheckBox::OnKeyUp, this, [](int& key, Qt::KeyboardModifiers) { key = 0; });
        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(!box.Checked());
    }

    // The box sits at y 50 in the window, so a release at y 60 lands inside the box; y 60 in the
    // box's own coordinates lies below it, since the box is shorter than 60.
    void PointerFocusesOnlyThroughAClick_data() {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("focused");
        QTest::newRow("released inside") << QPoint(5, 5) << true;
        QTest::newRow("released outside") << QPoint(5, 60) << false;
    }

    void PointerFocusesOnlyThroughAClick() {
        QFETCH(QPoint, release);
        QFETCH(bool, focused);
        FocusWindow window;
        QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
        // A press alone does not take the focus from the line edit.
        QVERIFY(!window.box.hasFocus());
        QTest::mouseRelease(&window.box, Qt::LeftButton, {}, release);
        QCOMPARE(window.box.hasFocus(), focused);
    }

    void FocusMarkOutlinesTheCaptionRectangle_data() {
        QTest::addColumn<TdxfCheckBox::TdxfCBAlignment>("alignment");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("outline");
        const QFontMetrics metrics(WithCrispText(LayoutFont("DejaVu Sans", 12)));
        const int tw = metrics.horizontalAdvance("Ответ"), th = metrics.height(), gw = 18;
        // The text's top when centred in a 30-pixel height.
        const int middle = (30 - th) / 2;
        // With the caption on the right, the outline spans from two pixels past the picture to 6
        // past the text, one row above and one below it; on the left, it spans from 0 to the
        // text's advance plus 2, two rows above and two below.
        QTest::newRow("caption right") << TdxfCheckBox::taRightJustify << QSize(120, 30)
                                       << RectFromEdges(gw + 2, middle - 1, gw + tw + 6, middle + th + 1);
        QTest::newRow("caption left") << TdxfCheckBox::taLeftJustify << QSize(120, 30)
                                      << RectFromEdges(0, middle - 2, tw + 2, middle + th + 2);
        // Lower than the text: the top is raised to 0 and the bottom cut to the height; the right is cut to
        // the width, or short of the picture.
        QTest::newRow("caption right, cut")
            << TdxfCheckBox::taRightJustify << QSize(40, th - 2) << RectFromEdges(gw + 2, 0, 40, th - 2);
        // On the left, the right edge stops short of the picture: 40 - 18 - 2 = 20.
        QTest::newRow("caption left, cut")
            << TdxfCheckBox::taLeftJustify << QSize(40, th - 2) << RectFromEdges(0, 0, 40 - gw - 2, th - 2);
    }

    void FocusMarkOutlinesTheCaptionRectangle() {
        QFETCH(TdxfCheckBox::TdxfCBAlignment, alignment);
        QFETCH(QSize, size);
        QFETCH(QRect, outline);
        FocusWindow window;
        TdxfCheckBox& box = window.box;
        box.setAlignment(alignment);
        box.setCaption("Ответ");
        box.setAutoSize(false);
        box.resize(size);
        // Pixels that differ between this image and the focused one can only come from the focus
        // mark.
        const QImage unfocused = Rendered(box);
        box.setFocus();
        QVERIFY(box.hasFocus());
        const QImage focused = Rendered(box);
        QList<QPoint> changed;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    changed.append(QPoint(x, y));
        // The dotted mark lies on the caption rectangle's outline.
        QCOMPARE(Bounds(changed), outline);
    }

    void ClickTakesTheFocusButAMarkNeedsACaption() {
        FocusWindow window;
        TdxfCheckBox& box = window.box;
        const QImage unfocused = Rendered(box);
        // The click takes the focus and also checks the box.
        box.Click();
        QVERIFY(box.hasFocus());
        // Unchecking undoes the click's other change, so any difference left would be a focus
        // mark, and a box with no caption draws none.
        box.setChecked(false);
        QCOMPARE(Rendered(box), unfocused);
    }

    // A colour button with the same parent and group index is in one group with the box: pressing
    // the button unchecks the box, and checking the box raises the button and drops its pressed
    // look.
    void CheckBoxAndColourButtonShareAGroup() {
        QWidget parent;
        TdxfCheckBox box(&parent);
        TdxfColorButton button(&parent);
        box.setGroupIndex(3);
        button.setGroupIndex(3);
        box.setChecked(true);
        button.setDown(true);
        QVERIFY(!box.Checked());
        box.setChecked(true);
        QVERIFY(!button.Down());
        QVERIFY(!button.PressedLook());
    }

    void PropertiesAreSettableByName() {
        TdxfCheckBox box;
        // The enum is set by its name as a string.
        QVERIFY(box.setProperty("Alignment", "taLeftJustify"));
        QCOMPARE(box.Alignment(), TdxfCheckBox::taLeftJustify);
        QVERIFY(box.setProperty("Style", 20));
        // Set by name, the style is clamped as through setStyle.
        QCOMPARE(box.Style(), 14);
        QVERIFY(box.setProperty("Enabled", false));
        QVERIFY(!box.isEnabled());
        // Setting the colour by name is not part of this test; the box uses its parent's colour by
        // default.
        QVERIFY(box.ParentColor());
    }
};

// Makes the test's main function, which creates the application object the widgets need.
QTEST_MAIN(CheckBoxTest)
#include "CheckBoxTest.moc"
