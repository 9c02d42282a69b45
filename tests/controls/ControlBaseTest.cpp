/*
 * Checks the control base. It covers the offscreen bitmap that controls compose into, Color
 * following the parent, colour properties set by name, and GroupPressed delivery among siblings.
 * It also checks the ControlSet time separator and the default layout font. SampleControl paints a
 * known picture and logs every GroupPressed call, so tests can check pixels and deliveries.
 * OffscreenBitmap is static state shared by all tests, so the bitmap test frees it before and
 * after its checks.
 */
#include "ColorPrinting.h"
#include "WidgetPictures.h"
#include "controls/ControlSet.h"
#include "controls/DxfControl.h"
#include "controls/GdiCanvas.h"
#include "controls/GroupPressed.h"
#include "controls/OffscreenBitmap.h"

#include <QTest>

namespace {

// Fills itself with its colour and a diagonal line in its font colour; records the GroupPressed it gets.
class SampleControl : public TdxfControl {
public:
    using TdxfControl::TdxfControl;

    // One recorded GroupPressed call: the group index and the widget that caused it.
    struct Notification {
        int groupIndex;
        QWidget* sender;
    };
    // Calls in the order received. The tests count them and read the first.
    QList<Notification> notifications;

protected:
    // The line runs from the top-left corner toward the bottom-right, so pixel (0, 0) takes
    // FontColor while the far corners keep Color.
    void Compose(GdiCanvas& canvas) override {
        canvas.FillRect(rect(), Color());
        canvas.SetPen(FontColor());
        canvas.Line(0, 0, width(), height());
    }
    void GroupPressed(int groupIndex, QWidget* sender) override {
        notifications.append({groupIndex, sender});
    }
};

} // namespace

class ControlBaseTest : public QObject {
    Q_OBJECT

private slots:
    // Reserve grows each side to the larger of its current and requested size. 30x10, then 20x40,
    // gives 30x40. A smaller request keeps 30x40, and a request that already fits keeps the same
    // buffer, so constBits is unchanged.
    void OffscreenBitmapGrowsAndNeverShrinks() {
        OffscreenBitmap::Free();
        QVERIFY(OffscreenBitmap::Image().isNull());
        QCOMPARE(OffscreenBitmap::Reserve(QSize(30, 10)).size(), QSize(30, 10));
        QCOMPARE(OffscreenBitmap::Reserve(QSize(20, 40)).size(), QSize(30, 40));
        QCOMPARE(OffscreenBitmap::Reserve(QSize(5, 5)).size(), QSize(30, 40));
        const uchar* before = OffscreenBitmap::Image().constBits();
        OffscreenBitmap::Reserve(QSize(30, 40));
        QCOMPARE(OffscreenBitmap::Image().constBits(), before);
        OffscreenBitmap::Free();
        QVERIFY(OffscreenBitmap::Image().isNull());
    }

    // ControlSetScope reserves the bitmap when built and frees it when the block ends.
    void ScopeHoldsTheBitmapForTheRun() {
        {
            ControlSetScope scope;
            QVERIFY(!OffscreenBitmap::Image().isNull());
        }
        QVERIFY(OffscreenBitmap::Image().isNull());
    }

    // big is rendered first, so the shared bitmap is at least 60x50 and still holds big's blue
    // picture. small's image must show only its own 20x10 area, in its own colours.
    void PaintComposesOffscreenAndCopiesItsOwnSize() {
        SampleControl big, small;
        big.resize(60, 50);
        big.setColor(clBlue);
        small.resize(20, 10);
        small.setColor(clYellow);
        small.setFontColor(clRed);
        Rendered(big);
        const QImage image = Rendered(small);
        QVERIFY(OffscreenBitmap::Image().width() >= 60 && OffscreenBitmap::Image().height() >= 50);
        QCOMPARE(image.pixel(19, 0), clYellow.ToQRgb());
        QCOMPARE(image.pixel(0, 0), clRed.ToQRgb());
        QCOMPARE(image.pixel(19, 9), clYellow.ToQRgb());
    }

    // A control's default Color is clBtnFace. With ParentColor set, it takes the parent control's
    // colour and follows later changes. Calling setColor clears ParentColor.
    void ParentColorFollowsTheParent() {
        SampleControl parent;
        parent.setColor(clTeal);
        SampleControl child(&parent);
        QCOMPARE(child.Color(), clBtnFace);
        child.setParentColor(true);
        QCOMPARE(child.Color(), clTeal);
        parent.setColor(clMaroon);
        QCOMPARE(child.Color(), clMaroon);
        child.setColor(clOlive);
        QVERIFY(!child.ParentColor());
        QCOMPARE(child.Color(), clOlive);

        // A plain QWidget parent has no control colour to take, so clBtnFace stays.
        QWidget plainParent;
        SampleControl onPlain(&plainParent);
        onPlain.setParentColor(true);
        QCOMPARE(onPlain.Color(), clBtnFace);
    }

    void ColourPropertiesTakeNames() {
        SampleControl control;
        // A string value goes through the colour name conversion. Text that does not parse makes
        // setProperty return false and leaves Color unchanged.
        QVERIFY(control.setProperty("Color", QStringLiteral("clGreen")));
        QCOMPARE(control.Color(), clGreen);
        QVERIFY(control.setProperty("FontColor", QStringLiteral("#102030")));
        QCOMPARE(control.FontColor(), TColor::FromRgb(0x10, 0x20, 0x30));
        QVERIFY(!control.setProperty("Color", QStringLiteral("no such colour")));
        QCOMPARE(control.Color(), clGreen);
    }

    // Every control that is a direct child of the sender's parent gets the call, the sender
    // included, with the sender passed as the second argument. Controls under a plain sibling, or
    // elsewhere in the window, get nothing.
    void GroupPressedReachesEveryControlOnTheParentOnly() {
        QWidget window;
        QWidget parent(&window);
        SampleControl sender(&parent), sibling(&parent);
        QWidget plainSibling(&parent);
        SampleControl nephew(&plainSibling);
        SampleControl elsewhere(&window);

        SendGroupPressed(sender, 3);

        QCOMPARE(sender.notifications.size(), 1);
        QCOMPARE(sender.notifications[0].groupIndex, 3);
        QCOMPARE(sender.notifications[0].sender, &sender);
        QCOMPARE(sibling.notifications.size(), 1);
        QCOMPARE(sibling.notifications[0].sender, &sender);
        QVERIFY(nephew.notifications.isEmpty());
        QVERIFY(elsewhere.notifications.isEmpty());
    }

    void GroupPressedWithoutParentSendsNothing() {
        SampleControl alone;
        // With no parent there is no sibling list, so even the sender is not notified.
        SendGroupPressed(alone, 1);
        QVERIFY(alone.notifications.isEmpty());
    }

    void TimeSeparatorIsSettable() {
        QCOMPARE(ControlSet::TimeSeparator(), QChar(u':'));
        ControlSet::SetTimeSeparator(u'.');
        QCOMPARE(ControlSet::TimeSeparator(), QChar(u'.'));
        // The separator is global, so it is put back to ':' for any test that runs later.
        ControlSet::SetTimeSeparator(u':');
        QCOMPARE(DefaultLayoutFont().family(), QString("MS Sans Serif"));
        // MS Sans Serif counts as a non-TrueType family, as the TrueType table in GdiCanvasTest
        // also expects.
        QVERIFY(!IsTrueTypeFont(DefaultLayoutFont()));
    }
};

QTEST_MAIN(ControlBaseTest)
#include "ControlBaseTest.moc"
