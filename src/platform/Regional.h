#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>
#include <string>
#include <vector>

// What the C library tells of a locale, in its own terms (strftime patterns).
struct TLangInfo {
    std::string DecimalPoint = ".";
    std::string TimeFormat = "%H:%M:%S";
    std::string TimeFormatAmPm = "%I:%M:%S %p";
    std::string AmString = "AM";
    std::string PmString = "PM";
    std::string DateFormat = "%m/%d/%y";
};

// The user's regional settings and the text forms of values built from them: integers,
// the general number format, the long time format and the short date format.
class TRegionalSettings {
public:
    // From the named locale ("" is the user's, from the environment); the C locale where
    // the named one is not installed.
    static TRegionalSettings FromLocale(const char* name);
    static TRegionalSettings FromLangInfo(const TLangInfo& info);

    QChar DecimalSeparator = u'.';
    QChar TimeSeparator = u':';
    bool TwelveHourClock = false;
    bool HourLeadingZero = true;
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");

    QString FormatInteger(long long value) const;
    // Up to 15 significant digits, no trailing zeros, scientific beyond that range.
    QString FormatGeneral(double value) const;
    QString FormatLongTime(QTime time) const;
    // A time of day given as a fraction of a day; whole days are dropped.
    QString FormatLongTime(double dayFraction) const;
    QString FormatShortDate(QDate date) const;

    enum class Field { Literal, Hour, Minute, Second, Designator, Day, Month, Year };
    struct Token {
        Field field = Field::Literal;
        bool leadingZero = true; // numbers; for Year: four digits
        bool lowerCase = false;  // Designator
        QString literal;
    };

private:
    QString Format(const std::vector<Token>& tokens, QTime time, QDate date) const;

    std::vector<Token> longTime_;
    std::vector<Token> shortDate_;
};

// The user's settings, read from the environment's locale once, on first use.
const TRegionalSettings& RegionalSettings();
