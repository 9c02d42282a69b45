/*
 * Tests TLogoForm, a frameless splash built with a close interval in milliseconds. It checks the
 * size and picture, the title taken from the application's Title, and centring on the screen. It
 * also checks each way the form closes: the timer, Enter with any modifiers, and a left click on
 * the picture.
 */
#include "forms/Logo.h"

#include "platform/Application.h"

#include <QElapsedTimer>
#include <QtTest>
#include <memory>

class LogoTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh TApplication whose Title the form's title is checked against; cleanup
    // destroys it after the test.
    void init() {
        application_ = std::make_unique<TApplication>();
        application_->Title = QStringLiteral("Тест \"Ravezedi\"");
    }
    void cleanup() { application_.reset(); }

    void layout() {
        TLogoForm logo(5000);
        logo.show();
        QVERIFY(logo.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(logo.size(), QSize(801, 600));
        // The image label is 801 by 602, while the 800 by 600 pixmap is not scaled, so the picture
        // shows at its own size.
        QCOMPARE(logo.LogoImage->geometry(), QRect(0, 0, 801, 602));
        QCOMPARE(logo.LogoImage->pixmap().size(), QSize(800, 600));
        QVERIFY(!logo.LogoImage->hasScaledContents());
        QCOMPARE(logo.windowTitle(), QStringLiteral("Тест \"Ravezedi\""));
        const QRect area = logo.screen()->availableGeometry();
        // One pixel of slack covers integer rounding of the form's centre and the screen's centre.
        QVERIFY(std::abs(logo.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(logo.frameGeometry().center().y() - area.center().y()) <= 1);
    }

    void timerRunsForTheSplashIntervalOnceShown() {
        TLogoForm logo(5000);
        // The timer starts on show, not on construction, and stops on close.
        QVERIFY(!logo.tiCloseLogoForm.isActive());
        logo.show();
        QVERIFY(logo.tiCloseLogoForm.isActive());
        QCOMPARE(logo.tiCloseLogoForm.interval(), 5000);
        logo.close();
        QVERIFY(!logo.tiCloseLogoForm.isActive());
    }

    void timerEndsTheModalShowing() {
        TLogoForm logo(30);
        QElapsedTimer clock;
        clock.start();
        logo.exec();
        // exec returns only once the 30 ms timer closes the form; the bound is 25 ms, leaving
        // slack for coarse timer and clock resolution.
        QVERIFY(clock.elapsed() >= 25);
        QVERIFY(!logo.isVisible());
    }

    void enterClosesWithAnyModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Alt+Shift+Enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }
    void enterClosesWithAnyModifiers() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TLogoForm logo(5000);
        logo.show();
        // Return or keypad Enter closes the form and stops the timer, whatever modifiers are held.
        QTest::keyClick(&logo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!logo.isVisible());
        QVERIFY(!logo.tiCloseLogoForm.isActive());
    }

    void otherKeysDoNotClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("F1") << int(Qt::Key_F1);
    }
    void otherKeysDoNotClose() {
        QFETCH(int, key);
        TLogoForm logo(5000);
        logo.show();
        QTest::keyClick(&logo, Qt::Key(key));
        // Escape, Space, a letter and F1 all leave the form open.
        QVERIFY(logo.isVisible());
    }

    void clickOnThePictureCloses() {
        TLogoForm logo(5000);
        logo.show();
        // A right click on the picture leaves the form open; only the left button closes it.
        QTest::mouseClick(logo.LogoImage, Qt::RightButton, {}, QPoint(400, 300));
        QVERIFY(logo.isVisible());
        QTest::mouseClick(logo.LogoImage, Qt::LeftButton, {}, QPoint(400, 300));
        QVERIFY(!logo.isVisible());
    }

private:
    std::unique_ptr<TApplication> application_;
};

QTEST_MAIN(LogoTest)
#include "LogoTest.moc"
