/*
 * Tests a stopwatch widget that counts whole wall-clock seconds. A fake clock lets each poll see a
 * chosen time, and signal spies count the hour, minute, second and end events. Most cases set the
 * clock, call Start, then drive TimerTick directly through TickAt; one waits on the widget's own
 * tick timer instead. Other cases cover end-time validation, the countdown and hourglass styles
 * that need an end time, loading properties by name, clamping, display formats, the regional
 * separator and the drum animation's paint steps.
 */
#include "FakeClock.h"
#include "controls/ControlSet.h"
#include "controls/DxfTimer.h"
#include "engine/Common.h"

#include <QSignalSpy>
#include <QTest>
#include <climits>

namespace {

// A stopwatch on a fake clock, with the signals it raises counted.
struct ClockedTimer {
    // Gives the timer the fake clock at construction, before any test calls Start, so the tests
    // choose every time the timer reads.
    ClockedTimer() { timer.SetClock(clock); }

    // Moves the clock on and polls once, as the 250 ms tick would.
    void TickAt(QTime time) {
        clock.Set(time);
        // Polls directly, so a case does not wait for the widget's own tick timer.
        timer.TimerTick();
    }

    // Declared before timer, so it is built before the constructor hands it to SetClock and is
    // destroyed after timer.
    FakeClock clock;
    TdxfTimer timer;
    // Each spy stores one argument list per emission, so count() is the number of events. The
    // spies are declared after timer, so the timer they watch already exists.
    QSignalSpy hours{&timer, &TdxfTimer::OnHourChange};
    QSignalSpy minutes{&timer, &TdxfTimer::OnMinuteChange};
    QSignalSpy seconds{&timer, &TdxfTimer::OnSecondChange};
    QSignalSpy ends{&timer, &TdxfTimer::OnEndOfTime};
};

// Counts the paints of a widget and the drum step each of them showed.
class PaintRecorder : public QObject {
public:
    // As an event filter, it sees each event on the widget before the widget handles it.
    explicit PaintRecorder(TdxfTimer& timer) : timer_(timer) { timer.installEventFilter(this); }
    QList<int> steps;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            steps.append(timer_.DrumStep());
        // Returning false lets the paint reach the widget; the filter only records the drum step
        // current at that moment.
        return false;
    }

private:
    TdxfTimer& timer_;
};

} // namespace

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void CreatedStopped() {
        TdxfTimer timer;
        QVERIFY(!timer.Running());
        QCOMPARE(timer.size(), QSize(85, 25));
        QCOMPARE(timer.Color(), clSilver);
        QCOMPARE(timer.BorderColor(), clSilver);
        QCOMPARE(timer.DisplayFormat(), QString("hh:mm:ss"));
        QCOMPARE(timer.DisplayStyle(), TdxfTimer::tsText);
        QCOMPARE(timer.BevelOuter(), TdxfTimer::bvRaised);
        QCOMPARE(timer.BevelInner(), TdxfTimer::bvLowered);
        QCOMPARE(timer.EndSeconds(), 0);
        QCOMPARE(timer.DisplayText(), QString("00:00:00"));
    }

    // Counting follows the clock's second field, not the time since Start.
    void CountsWholeWallClockSeconds() {
        ClockedTimer t;
        t.clock.Set(QTime(12, 0, 0, 900));
        t.timer.Start();
        // Polled every 250 ms for ten seconds: the first second is counted at the clock's next second.
        for (int tick = 1; tick <= 40; ++tick) {
            t.clock.Advance(TdxfTimer::TickInterval);
            t.timer.TimerTick();
            // Tick 1 sets the clock to 12:00:01.150, giving (900 + 250) / 1000 = 1. Tick 40 sets
            // it to 12:00:10.900, giving 10900 / 1000 = 10.
            QCOMPARE(t.timer.ElapsedSeconds(), (900 + tick * 250) / 1000);
        }
        QCOMPARE(t.seconds.count(), 10);
        QCOMPARE(t.timer.DisplayText(), QString("00:00:10"));
    }

    void TickAddsTheSecondsPassed_data() {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("hourEvents");
        QTest::addColumn<int>("minuteEvents");
        QTest::addColumn<int>("secondEvents");
        QTest::newRow("next second") << QTime(12, 0, 0) << QTime(12, 0, 1) << 1 << 0 << 0 << 1;
        QTest::newRow("same second") << QTime(12, 0, 0, 100) << QTime(12, 0, 0, 999) << 0 << 0 << 0 << 0;
        // At midnight the hour, minute and second fields all change, so one poll raises all three
        // events and adds one second.
        QTest::newRow("across midnight") << QTime(23, 59, 59) << QTime(0, 0, 0) << 1 << 1 << 1 << 1;
        // Five seconds pass in one poll, but the second event fires once per poll, not once per
        // second passed.
        QTest::newRow("late across a minute") << QTime(12, 0, 58) << QTime(12, 1, 3) << 5 << 0 << 1 << 1;
        // The count uses whole clock seconds: from 59.500 to 2.000 the second field moves across
        // 00, 01 and 02, which adds 3.
        QTest::newRow("late across an hour") << QTime(12, 59, 59, 500) << QTime(13, 0, 2) << 3 << 1 << 1 << 1;
        // The events compare the clock's fields, not the count.
        QTest::newRow("a minute late") << QTime(12, 0, 5) << QTime(12, 1, 5) << 60 << 0 << 1 << 0;
        // The second field reads 50 at both ends, so no second event fires. The hour and minute
        // fields change, and 60 seconds are added.
        QTest::newRow("a minute late across midnight")
            << QTime(23, 59, 50) << QTime(0, 0, 50) << 60 << 1 << 1 << 0;
    }

    void TickAddsTheSecondsPassed() {
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(int, added);
        QFETCH(int, hourEvents);
        QFETCH(int, minuteEvents);
        QFETCH(int, secondEvents);
        ClockedTimer t;
        t.clock.Set(from);
        t.timer.Start();
        // Setting 100 after Start checks that a poll adds to the current count rather than
        // replacing it with the time since Start.
        t.timer.setElapsedSeconds(100);
        t.TickAt(to);
        QCOMPARE(t.timer.ElapsedSeconds(), 100 + added);
        QCOMPARE(t.hours.count(), hourEvents);
        QCOMPARE(t.minutes.count(), minuteEvents);
        QCOMPARE(t.seconds.count(), secondEvents);
        QCOMPARE(t.ends.count(), 0);
    }

    void EventsComeAfterTheDisplayIsRefreshed() {
        ClockedTimer t;
        QString shown;
        connect(&t.timer, &TdxfTimer::OnSecondChange,
                [&](TdxfTimer* sender) { shown = sender->DisplayText(); });
        t.timer.Start();
        t.TickAt(QTime(12, 0, 2));
        QCOMPARE(shown, QString("00:00:02"));
        // The signal's only argument is the timer itself.
        QCOMPARE(t.seconds.at(0).at(0).value<TdxfTimer*>(), &t.timer);
    }

    void StoppedTimerDoesNotCount() {
        ClockedTimer t;
        t.timer.Start();
        t.TickAt(QTime(12, 0, 3));
        t.timer.Stop();
        // Six seconds pass while stopped, yet the count stays at 3, and only the first poll raised
        // a second event.
        t.TickAt(QTime(12, 0, 9));
        QCOMPARE(t.timer.ElapsedSeconds(), 3);
        QCOMPARE(t.seconds.count(), 1);
    }

    void StartAfterStopResumes() {
        ClockedTimer t;
        t.timer.Start();
        t.TickAt(QTime(12, 0, 4));
        t.timer.Stop();
        t.clock.Set(QTime(12, 5, 0));
        // Start takes 12:05:00 as its new base and keeps the count of 4.
        t.timer.Start();
        QCOMPARE(t.timer.ElapsedSeconds(), 4);
        // The time while stopped is not counted.
        t.TickAt(QTime(12, 5, 1));
        QCOMPARE(t.timer.ElapsedSeconds(), 5);
    }

    void ResetWhileRunningCountsOnFromZero() {
        ClockedTimer t;
        t.timer.Start();
        t.TickAt(QTime(12, 0, 7, 300));
        // Reset clears the count but leaves the timer running, and counting restarts from
        // 12:00:07.300.
        t.timer.Reset();
        QVERIFY(t.timer.Running());
        QCOMPARE(t.timer.ElapsedSeconds(), 0);
        t.TickAt(QTime(12, 0, 7, 900));
        // 12:00:07.900 is in the same clock second as the reset, so nothing is added. 12:00:08.100
        // is in the next second, which adds 1.
        QCOMPARE(t.timer.ElapsedSeconds(), 0);
        t.TickAt(QTime(12, 0, 8, 100));
        QCOMPARE(t.timer.ElapsedSeconds(), 1);
    }

    void TheTickTimerDrivesTheCount() {
        ClockedTimer t;
        t.timer.Start();
        t.clock.Advance(2000);
        // The clock jumps 2000 ms at once; the check retries for up to 2000 ms until the widget's
        // own tick timer has polled.
        QTRY_COMPARE_WITH_TIMEOUT(t.timer.ElapsedSeconds(), 2, 2000);
        // Stops the tick timer so it does not keep firing after the case ends.
        t.timer.Stop();
    }

    void ElapsedTime_data() {
        QTest::addColumn<int>("endSeconds");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero") << 0 << 0 << 0.0;
        QTest::newRow("hours, minutes, seconds") << 0 << 3661 << EncodeTime(1, 1, 1);
        // SecondsPerDay + 5 keeps only the 5 seconds past the day.
        QTest::newRow("wraps after a day") << 0 << SecondsPerDay + 5 << EncodeTime(0, 0, 5);
        // With an end time, the end time is the time taken, wherever the count stands.
        QTest::newRow("countdown stopped early") << 600 << 42 << EncodeTime(0, 10, 0);
        QTest::newRow("countdown finished") << 600 << 600 << EncodeTime(0, 10, 0);
        // 86399 seconds is the largest accepted end time, 23:59:59.
        QTest::newRow("last second of the day") << 86399 << 0 << EncodeTime(23, 59, 59);
    }

    void ElapsedTime() {
        QFETCH(int, endSeconds);
        QFETCH(int, count);
        QFETCH(double, expected);
        TdxfTimer timer;
        timer.setEndSec(endSeconds);
        timer.setElapsedSeconds(count);
        QCOMPARE(timer.ElapsedTime(), expected);
    }

    void CountdownShowsTheTimeLeftAndEnds() {
        ClockedTimer t;
        t.timer.setEndMin(1);
        // Set after the end time, since a countdown is refused while the end time is 0.
        t.timer.setIncrementStyle(TdxfTimer::isBack);
        bool runningAtEnd = true;
        connect(&t.timer, &TdxfTimer::OnEndOfTime,
                [&](TdxfTimer* sender) { runningAtEnd = sender->Running(); });
        QCOMPARE(t.timer.DisplayText(), QString("00:01:00"));
        t.timer.Start();
        // The countdown shows 60 minus the count; at 12:00:59 that leaves 1 second.
        t.TickAt(QTime(12, 0, 59));
        QCOMPARE(t.timer.DisplayText(), QString("00:00:01"));
        QCOMPARE(t.ends.count(), 0);
        t.TickAt(QTime(12, 1, 0));
        QCOMPARE(t.timer.DisplayText(), QString("00:00:00"));
        QCOMPARE(t.ends.count(), 1);
        // The timer has already stopped by the time the end event's handlers run.
        QVERIFY(!runningAtEnd);
        QVERIFY(!t.timer.Running());
        // A finished countdown starts over.
        t.timer.Start();
        QCOMPARE(t.timer.ElapsedSeconds(), 0);
        QCOMPARE(t.timer.DisplayText(), QString("00:01:00"));
    }

    void LateTickCarriesTheCountPastTheEnd_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("shown");
        QTest::newRow("forward shows the count") << int(TdxfTimer::isForward) << "00:00:25";
        // Counting back past the end shows zero rather than a negative time.
        QTest::newRow("back shows no time left") << int(TdxfTimer::isBack) << "00:00:00";
    }

    void LateTickCarriesTheCountPastTheEnd() {
        QFETCH(int, direction);
        QFETCH(QString, shown);
        ClockedTimer t;
        t.timer.setEndSec(10);
        // The direction travels through the data table as an int, since the column is declared as
        // int.
        t.timer.setIncrementStyle(TdxfTimer::TdxfIncrementStyle(direction));
        t.timer.Start();
        // One late poll counts 25 seconds, past the 10-second end. The count keeps all 25, and the
        // end event fires once.
        t.TickAt(QTime(12, 0, 25));
        QCOMPARE(t.timer.ElapsedSeconds(), 25);
        QCOMPARE(t.timer.DisplayText(), shown);
        QCOMPARE(t.ends.count(), 1);
        QVERIFY(!t.timer.Running());
        // Past the end as at the end, Start begins again.
        t.timer.Start();
        QCOMPARE(t.timer.ElapsedSeconds(), 0);
        t.timer.Stop();
    }

    void CountSaturatesInsteadOfOverflowing() {
        ClockedTimer t;
        t.timer.Start();
        // Adding about five seconds to INT_MAX - 1 stops at INT_MAX.
        t.timer.setElapsedSeconds(INT_MAX - 1);
        t.TickAt(QTime(12, 0, 5));
        QCOMPARE(t.timer.ElapsedSeconds(), INT_MAX);
        t.timer.Stop();
    }

    void CountAboveALoweredEndShowsNoTimeLeft() {
        TdxfTimer timer;
        timer.setEndMin(5);
        timer.setIncrementStyle(TdxfTimer::isBack);
        timer.setElapsedSeconds(200);
        // Lowering the end to 120 seconds leaves the count of 200 above it, so the countdown shows
        // zero, and Start begins again from 0.
        timer.setEndMin(2);
        QCOMPARE(timer.DisplayText(), QString("00:00:00"));
        timer.Start();
        QCOMPARE(timer.ElapsedSeconds(), 0);
        timer.Stop();
    }

    void ForwardCountWrapsAfterADay() {
        TdxfTimer timer;
        // 86400 + 61 is shown as 61 seconds, 00:01:01.
        timer.setElapsedSeconds(SecondsPerDay + 61);
        QCOMPARE(timer.DisplayText(), QString("00:01:01"));
    }

    void EndTimeParts_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("endSeconds");
        // The parts are set hours first, then minutes, then seconds. Each is refused if the total
        // it would give falls outside 0 to 86399.
        QTest::newRow("last second of the day") << 23 << 59 << 59 << 86399;
        QTest::newRow("a whole day is refused") << 0 << 0 << 86400 << 0;
        QTest::newRow("24 hours are refused") << 24 << 0 << 0 << 0;
        QTest::newRow("negative is refused") << 0 << 0 << -1 << 0;
        // Hours are applied first, giving 3600. Minutes of -30 then give 3600 - 1800 = 1800, which
        // is in range.
        QTest::newRow("parts may offset each other") << 1 << -30 << 0 << 1800;
        // INT_MAX hours are refused, and the total stays 0.
        QTest::newRow("huge hours are refused") << INT_MAX << 0 << 0 << 0;
        QTest::newRow("huge negative minutes are refused") << 0 << INT_MIN << 0 << 0;
    }

    void EndTimeParts() {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, endSeconds);
        TdxfTimer timer;
        timer.setEndHour(hours);
        timer.setEndMin(minutes);
        timer.setEndSec(seconds);
        QCOMPARE(timer.EndSeconds(), endSeconds);
    }

    void RefusedEndPartKeepsTheOldValue() {
        TdxfTimer timer;
        timer.setEndHour(23);
        timer.setEndMin(59);
        timer.setEndHour(24);
        // Setting hours to 24 would make a total of 86400 + 3540, so it is refused and 23 stays.
        // The total stays 23 * 3600 + 59 * 60 = 85140.
        QCOMPARE(timer.EndHour(), 23);
        QCOMPARE(timer.EndSeconds(), 23 * 3600 + 59 * 60);
    }

    void CountdownAndHourglassNeedAnEndTime() {
        TdxfTimer timer;
        timer.setIncrementStyle(TdxfTimer::isBack);
        // Counting back with no end time is refused, and the old value stays.
        QCOMPARE(timer.IncrementStyle(), TdxfTimer::isForward);
        timer.setDisplayStyle(TdxfTimer::tsIndicator);
        // The indicator is accepted without an end time; the hourglass is not.
        timer.setDisplayStyle(TdxfTimer::tsHourGlass);
        QCOMPARE(timer.DisplayStyle(), TdxfTimer::tsIndicator);

        timer.setEndSec(30);
        timer.setIncrementStyle(TdxfTimer::isBack);
        timer.setDisplayStyle(TdxfTimer::tsHourGlass);
        QCOMPARE(timer.IncrementStyle(), TdxfTimer::isBack);
        QCOMPARE(timer.DisplayStyle(), TdxfTimer::tsHourGlass);

        // Clearing the end time turns both back.
        timer.setEndSec(0);
        QCOMPARE(timer.IncrementStyle(), TdxfTimer::isForward);
        QCOMPARE(timer.DisplayStyle(), TdxfTimer::tsText);
    }

    void StoredLayoutOrderLoadsAsStored() {
        TdxfTimer timer;
        // Properties are set by name from strings, the way a stored layout lists them. The end
        // parts come first, so the styles that need an end time are accepted.
        for (const auto& [name, value] :
             {std::pair{"EndHour", "0"}, std::pair{"EndMin", "2"}, std::pair{"EndSec", "30"},
              std::pair{"DisplayStyle", "tsHourGlass"}, std::pair{"IncrementStyle", "isBack"}})
            QVERIFY(timer.setProperty(name, QString::fromLatin1(value)));
        // 2 * 60 + 30 = 150.
        QCOMPARE(timer.EndSeconds(), 150);
        QCOMPARE(timer.DisplayStyle(), TdxfTimer::tsHourGlass);
        QCOMPARE(timer.IncrementStyle(), TdxfTimer::isBack);
    }

    void OutOfRangeValuesAreIgnoredOrClamped() {
        TdxfTimer timer;
        // Enumeration values out of range are ignored, while widths, count and drum step are
        // clamped. The drum step stays within 1 to 10.
        timer.setProperty("DisplayStyle", 7);
        QCOMPARE(timer.DisplayStyle(), TdxfTimer::tsText);
        timer.setProperty("BevelOuter", -1);
        QCOMPARE(timer.BevelOuter(), TdxfTimer::bvRaised);
        timer.setProperty("BorderStyle", 2);
        QCOMPARE(timer.BorderStyle(), TdxfTimer::bsNone);
        timer.setBevelWidth(0);
        QCOMPARE(timer.BevelWidth(), 1);
        timer.setBorderWidth(-3);
        QCOMPARE(timer.BorderWidth(), 0);
        timer.setElapsedSeconds(-5);
        QCOMPARE(timer.ElapsedSeconds(), 0);
        timer.setDrumStep(0);
        QCOMPARE(timer.DrumStep(), 1);
        timer.setDrumStep(11);
        QCOMPARE(timer.DrumStep(), 10);
    }

    void DisplayFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hh:mm:ss") << "hh:mm:ss" << 3725 << "01:02:05";
        QTest::newRow("without leading zeros") << "h:n:s" << 3725 << "1:2:5";
        QTest::newRow("nn after hh") << "hh:nn" << 3725 << "01:02";
        // 36540 seconds is 10 hours 9 minutes. "m" right after "h" is read as minutes.
        QTest::newRow("m after h") << "h:m" << 36000 + 540 << "10:9";
        QTest::newRow("mm without an hour") << "mm:ss" << 3725 << "02:05";
        QTest::newRow("upper case codes") << "HH:NN:SS" << 3725 << "01:02:05";
        QTest::newRow("literal characters") << "[ss]" << 3725 << "[05]";
        // Text in single or double quotes is copied without the quotes.
        QTest::newRow("quoted text") << "'Время' hh\"h\"" << 3725 << "Время 01h";
        // The count holds whole seconds, so the milliseconds are always 000.
        QTest::newRow("milliseconds") << "ss.zzz" << 7 << "07.000";
        QTest::newRow("afternoon") << "hh:mm am/pm" << 13 * 3600 << "01:00 pm";
        // On a 12-hour clock, hour 0 is shown as 12.
        QTest::newRow("midnight on a 12-hour clock") << "h A/P" << 0 << "12 A";
        // "hhh" is read as "hh" then "h", so hour 1 is shown as "01" then "1".
        QTest::newRow("three h") << "hhh" << 3600 << "011";
        QTest::newRow("empty") << "" << 3725 << "";
        QTest::newRow("last second of a day") << "hh:mm:ss" << SecondsPerDay - 1 << "23:59:59";
    }

    void DisplayFormat() {
        QFETCH(QString, format);
        QFETCH(int, count);
        QFETCH(QString, expected);
        TdxfTimer timer;
        timer.setDisplayFormat(format);
        timer.setElapsedSeconds(count);
        QCOMPARE(timer.DisplayText(), expected);
    }

    void ColonIsTheRegionalTimeSeparator() {
        TdxfTimer timer;
        timer.setElapsedSeconds(3725);
        ControlSet::SetTimeSeparator(u'.');
        const QString text = timer.DisplayText();
        // The separator is put back before the comparison, so a failed check does not leave '.' in
        // place for later cases.
        ControlSet::SetTimeSeparator(u':');
        QCOMPARE(text, QString("01.02.05"));
    }

    void DrumRollsTenFramesWhenTheTextChanges() {
        TdxfTimer timer;
        timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
        timer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&timer));
        PaintRecorder paints(timer);

        timer.setElapsedSeconds(1);
        timer.UpdateDisplay();
        // A changed text produces ten paints, one for each drum step from 1 to 10, all before
        // UpdateDisplay returns. The new text is then kept as the previous text.
        QCOMPARE(paints.steps, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(timer.PreviousText(), QString("00:00:01"));

        paints.steps.clear();
        timer.UpdateDisplay();
        // With the text unchanged, there is one paint at the final step.
        QCOMPARE(paints.steps, QList<int>{10});
    }

    void PreviousTextWaitsWhileAnotherStyleIsShown() {
        TdxfTimer timer;
        timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
        QCOMPARE(timer.PreviousText(), QString("00:00:00"));
        timer.setDisplayStyle(TdxfTimer::tsText);
        timer.setElapsedSeconds(5);
        timer.UpdateDisplay();
        // While the plain text style is shown, the previous text stays as it was.
        QCOMPARE(timer.PreviousText(), QString("00:00:00"));
    }

    void WhileRunningTheTickRefreshes() {
        ClockedTimer t;
        t.timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
        t.timer.Start();
        t.timer.setDisplayFormat("ss");
        // While running, a format change does not refresh the previous text; the next poll does.
        QCOMPARE(t.timer.PreviousText(), QString("00:00:00"));
        t.TickAt(QTime(12, 0, 1));
        QCOMPARE(t.timer.PreviousText(), QString("01"));
        t.timer.Stop();
        t.timer.setDisplayFormat("s");
        // Once stopped, a format change refreshes the previous text at once, giving "1" for a
        // count of 1.
        QCOMPARE(t.timer.PreviousText(), QString("1"));
    }

    void RunningStateStartsAndStops() {
        ClockedTimer t;
        // The Running property starts and stops the timer, as Start and Stop do.
        QVERIFY(t.timer.setProperty("Running", true));
        QVERIFY(t.timer.Running());
        t.TickAt(QTime(12, 0, 1));
        QCOMPARE(t.timer.ElapsedSeconds(), 1);
        QVERIFY(t.timer.setProperty("Running", false));
        QVERIFY(!t.timer.Running());
    }
};

// Creates the application and runs each private slot as a test case. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TimerTest)
#include "TimerTest.moc"
