/*
 * Checks how TRegionalSettings turns a locale's C-library-style patterns into displayed text.
 * FromLangInfo builds settings from a TLangInfo made here by Region, FromLocale builds them from a
 * named system locale, and the Format methods render times, day fractions, dates and numbers. Each
 * data function pairs an input with the exact expected string, and its test compares one format
 * call against that string. The last test shows that RegionalSettings() builds its settings once
 * and hands back the same object after the environment changes.
 */
#include "platform/Regional.h"

#include "engine/Common.h"

#include <QtTest>
#include <cstdlib>

namespace {

// Designators default to "AM" and "PM". Passing empty strings gives a region with no designator at
// all.
TLangInfo Region(const char* decimalPoint, const char* timeFormat, const char* dateFormat,
                 const char* am = "AM", const char* pm = "PM") {
    TLangInfo info;
    info.DecimalPoint = decimalPoint;
    info.TimeFormat = timeFormat;
    info.DateFormat = dateFormat;
    info.AmString = am;
    info.PmString = pm;
    return info;
}

// A 24-hour region with a comma decimal point; %T is hour:minute:second with zero padding.
const TLangInfo Russian = Region(",", "%T", "%d.%m.%Y", "", "");
// A 12-hour region: %r prints the hour zero-padded from 01 to 12, followed by the AM or PM string.
const TLangInfo American = Region(".", "%r", "%m/%d/%Y");

} // namespace

// Lets a whole TLangInfo be a column of the data tables.
Q_DECLARE_METATYPE(TLangInfo)

class RegionalTest : public QObject {
    Q_OBJECT
private slots:
    void longTime_data() {
        QTest::addColumn<TLangInfo>("region");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // 0:01:05 falls in the midnight hour, so a 12-hour clock must show it as 12 and a 24-hour
        // one as 00.
        const QTime sixtyFiveSeconds(0, 1, 5);
        QTest::newRow("24 h, leading zero") << Russian << sixtyFiveSeconds << "00:01:05";
        QTest::newRow("24 h, leading zero, afternoon") << Russian << QTime(13, 5, 9) << "13:05:09";
        // Both %-H and %k drop the leading zero of the hour: hour 0 gives "0" and hour 9 gives
        // "9".
        QTest::newRow("24 h, no leading zero (%-H)")
            << Region(".", "%-H:%M:%S", "%x") << sixtyFiveSeconds << "0:01:05";
        QTest::newRow("24 h, no leading zero (%k)")
            << Region(".", "%k:%M:%S", "%x") << QTime(9, 30, 0) << "9:30:00";
        // On a 12-hour clock hour 0 becomes 12 AM, hour 12 is 12 PM, and hour 13 becomes 01 PM,
        // zero-padded as %r is.
        QTest::newRow("12 h, midnight hour") << American << sixtyFiveSeconds << "12:01:05 AM";
        QTest::newRow("12 h, noon") << American << QTime(12, 0, 0) << "12:00:00 PM";
        QTest::newRow("12 h, afternoon") << American << QTime(13, 5, 9) << "01:05:09 PM";
        // %p ahead of the time puts the region's own morning string first.
        QTest::newRow("12 h, designator first")
            << Region(".", "%p %l:%M:%S", "%x", "오전", "오후") << sixtyFiveSeconds << "오전 12:01:05";
        // %P gives the designator in lower case: 23:59:59 becomes "11:59:59 pm".
        QTest::newRow("12 h, lower-case designator")
            << Region(".", "%l:%M:%S %P", "%x") << QTime(23, 59, 59) << "11:59:59 pm";
        // With empty designator strings, the space before %p is dropped along with it, giving
        // "03:00:00" rather than "03:00:00 ".
        QTest::newRow("12 h, no designator in the region")
            << Region(",", "%I:%M:%S %p", "%x", "", "") << QTime(15, 0, 0) << "03:00:00";
        QTest::newRow("dotted") << Region(",", "%H.%M.%S", "%x") << sixtyFiveSeconds << "00.01.05";
        // An empty time pattern falls back to 24-hour, zero-padded, colon-separated time.
        QTest::newRow("empty pattern") << Region(".", "", "") << sixtyFiveSeconds << "00:01:05";
    }
    void longTime() {
        QFETCH(TLangInfo, region);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(TRegionalSettings::FromLangInfo(region).FormatLongTime(time), text);
    }

    void durationIsATimeOfDay_data() {
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("text");
        // EncodeTime gives a fraction of a day, so 65 s is 65 / SecondsPerDay.
        QTest::newRow("65 seconds") << EncodeTime(0, 1, 5) << "00:01:05";
        QTest::newRow("zero") << 0.0 << "00:00:00";
        // 64.9999999 s rounds up to 65 s and is not truncated to 64 s, so "00:01:05".
        QTest::newRow("just under a second boundary") << 64.9999999 / SecondsPerDay << "00:01:05";
        QTest::newRow("last second of a day") << EncodeTime(23, 59, 59) << "23:59:59";
        // The integer part counts whole days and is dropped: 2 days plus 2 h prints as "02:00:00".
        QTest::newRow("whole days dropped") << 2 + EncodeTime(2, 0, 0) << "02:00:00";
    }
    void durationIsATimeOfDay() {
        QFETCH(double, duration);
        QFETCH(QString, text);
        QCOMPARE(TRegionalSettings::FromLangInfo(Russian).FormatLongTime(duration), text);
    }

    void shortDate_data() {
        QTest::addColumn<TLangInfo>("region");
        QTest::addColumn<QString>("text");
        QTest::newRow("day.month.year") << Russian << "05.03.2024";
        QTest::newRow("month/day/year") << American << "03/05/2024";
        // %e gives the day without padding ("5") and %y gives the two-digit year ("24").
        QTest::newRow("unpadded day, short year") << Region(",", "%T", "%e.%m.%y") << "5.03.24";
        QTest::newRow("%F") << Region(".", "%T", "%F") << "2024-03-05";
        QTest::newRow("%D") << Region(".", "%T", "%D") << "03/05/24";
        QTest::newRow("unpadded month") << Region(".", "%T", "%-d/%-m/%Y") << "5/3/2024";
    }
    void shortDate() {
        QFETCH(TLangInfo, region);
        QFETCH(QString, text);
        QCOMPARE(TRegionalSettings::FromLangInfo(region).FormatShortDate(QDate(2024, 3, 5)), text);
    }

    void generalNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // In the Russian region the decimal point is a comma and trailing zeros are dropped. Very
        // small or very large values switch to an exponent with a capital E ("1,5E-7", "1E20"),
        // while fifteen integer digits are still printed in full.
        QTest::newRow("two decimals") << 66.67 << "66,67";
        QTest::newRow("one decimal") << 12.5 << "12,5";
        QTest::newRow("whole") << 100.0 << "100";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("small") << 3.13 << "3,13";
        QTest::newRow("ten thousandth") << 0.0001 << "0,0001";
        QTest::newRow("tiny") << 1.5e-7 << "1,5E-7";
        QTest::newRow("huge") << 1e20 << "1E20";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("negative") << -2.25 << "-2,25";
    }
    void generalNumber() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TRegionalSettings::FromLangInfo(Russian).FormatGeneral(value), text);
    }

    // Integers get no grouping separators, even in the comma-decimal region.
    void integersArePlainDecimal() {
        const auto settings = TRegionalSettings::FromLangInfo(Russian);
        QCOMPARE(settings.FormatInteger(0), QStringLiteral("0"));
        QCOMPARE(settings.FormatInteger(1234567), QStringLiteral("1234567"));
        QCOMPARE(settings.FormatInteger(-5), QStringLiteral("-5"));
    }

    // The time separator and the hour's leading zero are read from the pattern itself: "%k.%M.%S"
    // gives '.' and no leading zero.
    void settingsFields() {
        const auto russian = TRegionalSettings::FromLangInfo(Russian);
        QCOMPARE(russian.DecimalSeparator, QChar(u','));
        QVERIFY(!russian.TwelveHourClock);
        QVERIFY(russian.HourLeadingZero);
        QCOMPARE(russian.TimeSeparator, QChar(u':'));
        const auto american = TRegionalSettings::FromLangInfo(American);
        QVERIFY(american.TwelveHourClock);
        QCOMPARE(american.TimeAMString, QStringLiteral("AM"));
        QCOMPARE(TRegionalSettings::FromLangInfo(Region(".", "%k.%M.%S", "%x")).TimeSeparator, QChar(u'.'));
        QVERIFY(!TRegionalSettings::FromLangInfo(Region(".", "%k.%M.%S", "%x")).HourLeadingZero);
    }

    // A locale that is not installed falls back to the C locale's values, e.g. the date 03/05/24
    // and a 24-hour time.
    void installedLocales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("decimalSeparator");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("percent");
        QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QChar(u',') << "00:01:05"
                               << "05.03.2024"
                               << "66,67";
        QTest::newRow("en_US") << "en_US.UTF-8" << QChar(u'.') << "12:01:05 AM"
                               << "03/05/2024"
                               << "66.67";
        QTest::newRow("not installed: C") << "xx_XX.UTF-8" << QChar(u'.') << "00:01:05"
                                          << "03/05/24"
                                          << "66.67";
    }
    void installedLocales() {
        QFETCH(QString, locale);
        QFETCH(QChar, decimalSeparator);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, percent);
        // FromLocale takes the locale name as a C string, so the QString is converted to UTF-8
        // first.
        const auto settings = TRegionalSettings::FromLocale(locale.toUtf8().constData());
        QCOMPARE(settings.DecimalSeparator, decimalSeparator);
        QCOMPARE(settings.FormatLongTime(EncodeTime(0, 1, 5)), time);
        QCOMPARE(settings.FormatShortDate(QDate(2024, 3, 5)), date);
        QCOMPARE(settings.FormatGeneral(66.67), percent);
    }

    // Relies on no earlier test in this run calling RegionalSettings(), so the first call here
    // reads ru_RU. Changing LC_ALL afterwards changes nothing: the same object comes back, still
    // with a comma.
    void userSettingsAreReadOnce() {
        qputenv("LC_ALL", "ru_RU.UTF-8");
        const TRegionalSettings& first = RegionalSettings();
        QCOMPARE(first.DecimalSeparator, QChar(u','));
        qputenv("LC_ALL", "en_US.UTF-8");
        QCOMPARE(&RegionalSettings(), &first);
        QCOMPARE(RegionalSettings().DecimalSeparator, QChar(u','));
    }
};

QTEST_MAIN(RegionalTest)
#include "RegionalTest.moc"
