/*
 * Turns the C library's locale data into the number, time and date formats of TRegionalSettings.
 * FromLocale reads the locale's langinfo strings, converted from its codeset, and hands them to
 * FromLangInfo. FromLangInfo parses the time and short date strftime patterns into token lists
 * with Parse, and takes the hour's padding and the time separator from the time tokens. Format
 * walks a token list, filling in each field from the given time or date. RegionalSettings builds
 * the settings once from the environment's locale.
 */
#include "Regional.h"

#include "engine/Common.h"

#include <QStringDecoder>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace {

using Field = TRegionalSettings::Field;
using Token = TRegionalSettings::Token;

// A non-literal token: zero-padded by default, and its literal text stays empty.
Token Conversion(Field field, bool leadingZero = true, bool lowerCase = false) {
    return {field, leadingZero, lowerCase, {}};
}

// Adjacent literal text is merged into one token, so "%Hh%a %M" gives Hour, "h ", Minute, because
// the dropped %a leaves "h" and " " side by side.
void AddLiteral(std::vector<Token>& tokens, const QString& text) {
    if (!tokens.empty() && tokens.back().field == Field::Literal)
        tokens.back().literal += text;
    else
        tokens.push_back({Field::Literal, true, false, text});
}

// Turns a strftime pattern into tokens. Conversions a short time or date does not show
// (weekday names, time zone, ...) are left out; %T, %R, %r and %D are expanded.
void Parse(std::string_view pattern, const TLangInfo& info, bool& twelveHour, std::vector<Token>& tokens,
           int depth = 0) {
    // Start of the pending plain text, which is flushed before each '%' and once at the end.
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end > literalStart)
            AddLiteral(tokens, QString::fromUtf8(pattern.substr(literalStart, end - literalStart)));
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        flushLiteral(i);
        std::size_t j = i + 1;
        bool zeroPadded = true;
        // The '-' and '_' flags turn off zero padding, so "%-d" shows day 5 as "5"; '0', '^' and
        // '#' are skipped and have no effect.
        while (j < pattern.size() && (pattern[j] == '-' || pattern[j] == '_' || pattern[j] == '0' ||
                                      pattern[j] == '^' || pattern[j] == '#')) {
            if (pattern[j] == '-' || pattern[j] == '_')
                zeroPadded = false;
            ++j;
        }
        // E and O modifiers are skipped, so "%Ey" is read as "%y".
        if (j < pattern.size() && (pattern[j] == 'E' || pattern[j] == 'O'))
            ++j;
        // Plain text resumes after the conversion letter. When the pattern ends in flags or a lone
        // '%', the loop breaks; the final flush then adds nothing, because literalStart lies past
        // the end.
        literalStart = j + 1;
        i = j;
        if (j >= pattern.size())
            break;
        auto expand = [&](std::string_view inner) {
            // Expansion goes at most two levels deep, which bounds the recursion when a locale's
            // am/pm pattern itself contains %r.
            if (depth < 2)
                Parse(inner, info, twelveHour, tokens, depth + 1);
        };
        switch (pattern[j]) {
        case 'H':
            tokens.push_back(Conversion(Field::Hour, zeroPadded));
            break;
        case 'k':
            tokens.push_back(Conversion(Field::Hour, false));
            break;
        case 'I':
            // twelveHour is one flag for the whole pattern, also set from inside a %r expansion.
            // Format applies it to every Hour token.
            twelveHour = true;
            tokens.push_back(Conversion(Field::Hour, zeroPadded));
            break;
        case 'l':
            twelveHour = true;
            tokens.push_back(Conversion(Field::Hour, false));
            break;
        case 'M':
            tokens.push_back(Conversion(Field::Minute, zeroPadded));
            break;
        case 'S':
            tokens.push_back(Conversion(Field::Second, zeroPadded));
            break;
        case 'p':
            tokens.push_back(Conversion(Field::Designator));
            break;
        case 'P':
            tokens.push_back(Conversion(Field::Designator, true, true));
            break;
        case 'd':
            tokens.push_back(Conversion(Field::Day, zeroPadded));
            break;
        case 'e':
            tokens.push_back(Conversion(Field::Day, false));
            break;
        case 'm':
            tokens.push_back(Conversion(Field::Month, zeroPadded));
            break;
        case 'Y':
            // For Year, leadingZero means four digits; %y clears it for two.
            tokens.push_back(Conversion(Field::Year, true));
            break;
        case 'y':
            tokens.push_back(Conversion(Field::Year, false));
            break;
        case 'T':
            expand("%H:%M:%S");
            break;
        case 'R':
            expand("%H:%M");
            break;
        case 'r':
            expand(info.TimeFormatAmPm.empty() ? "%I:%M:%S %p" : info.TimeFormatAmPm);
            break;
        case 'D':
            expand("%m/%d/%y");
            break;
        case 'F':
            expand("%Y-%m-%d");
            break;
        case 'n':
            AddLiteral(tokens, QStringLiteral("\n"));
            break;
        case 't':
            AddLiteral(tokens, QStringLiteral("\t"));
            break;
        case '%':
            AddLiteral(tokens, QStringLiteral("%"));
            break;
        // Names of weekdays and months, time zones and other conversions are dropped, while the
        // text around them is kept.
        default:
            break;
        }
    }
    flushLiteral(pattern.size());
}

// Pads to width with zeros when leadingZero is set: 7 gives "07", 987 with width 4 gives "0987",
// and 7 without leadingZero gives "7".
QString Number(int value, bool leadingZero, int width = 2) {
    return leadingZero ? QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'))
                       : QString::number(value);
}

} // namespace

TRegionalSettings TRegionalSettings::FromLangInfo(const TLangInfo& info) {
    TRegionalSettings settings;
    const QString decimalPoint = QString::fromUtf8(info.DecimalPoint);
    // Only the first character of the radix string is used; an empty one falls back to '.'.
    settings.DecimalSeparator = decimalPoint.isEmpty() ? QChar(u'.') : decimalPoint.front();
    settings.TimeAMString = QString::fromUtf8(info.AmString);
    settings.TimePMString = QString::fromUtf8(info.PmString);

    Parse(info.TimeFormat.empty() ? "%H:%M:%S" : info.TimeFormat, info, settings.TwelveHourClock,
          settings.longTime_);
    // The first Hour token decides both settings. "%H:%M:%S" gives Hour then ":", so TimeSeparator
    // is ':'. An hour followed by a conversion or by nothing leaves TimeSeparator at its default.
    for (std::size_t i = 0; i < settings.longTime_.size(); ++i) {
        const Token& token = settings.longTime_[i];
        if (token.field != Field::Hour)
            continue;
        settings.HourLeadingZero = token.leadingZero;
        if (i + 1 < settings.longTime_.size() && settings.longTime_[i + 1].field == Field::Literal &&
            !settings.longTime_[i + 1].literal.isEmpty())
            settings.TimeSeparator = settings.longTime_[i + 1].literal.front();
        break;
    }
    // The date pattern's twelve-hour flag is not wanted, so it goes to a throwaway variable.
    bool unused = false;
    Parse(info.DateFormat.empty() ? "%m/%d/%y" : info.DateFormat, info, unused, settings.shortDate_);
    return settings;
}

TRegionalSettings TRegionalSettings::FromLocale(const char* name) {
    // newlocale fails for a locale that is not installed; the C locale is used then.
    locale_t locale = newlocale(LC_ALL_MASK, name, locale_t(0));
    if (!locale)
        locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // FromLangInfo reads the strings as UTF-8, so they are decoded from the locale's codeset and
    // re-encoded. When Qt does not know the codeset, the raw bytes are kept.
    QStringDecoder decoder(nl_langinfo_l(CODESET, locale));
    auto text = [&](nl_item item) {
        const char* raw = nl_langinfo_l(item, locale);
        return decoder.isValid() ? QString(decoder.decode(raw)).toStdString() : std::string(raw);
    };
    TLangInfo info;
    info.DecimalPoint = text(RADIXCHAR);
    info.TimeFormat = text(T_FMT);
    info.TimeFormatAmPm = text(T_FMT_AMPM);
    info.AmString = text(AM_STR);
    info.PmString = text(PM_STR);
    info.DateFormat = text(D_FMT);
    // Every string has been copied into info by now; that matters because nl_langinfo_l's results
    // belong to the locale being freed.
    freelocale(locale);
    return FromLangInfo(info);
}

// trimmed() removes whitespace left by dropped conversions: "%a %d" with day 5 builds " 05" and
// returns "05".
QString TRegionalSettings::Format(const std::vector<Token>& tokens, QTime time, QDate date) const {
    QString text;
    for (const Token& token : tokens) {
        switch (token.field) {
        case Field::Literal:
            text += token.literal;
            break;
        case Field::Hour: {
            int hour = time.hour();
            // The twelve-hour mapping gives 0 → 12, 12 → 12 and 13 → 1.
            if (TwelveHourClock)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            text += Number(hour, token.leadingZero);
            break;
        }
        case Field::Minute:
            text += Number(time.minute(), token.leadingZero);
            break;
        case Field::Second:
            text += Number(time.second(), token.leadingZero);
            break;
        case Field::Designator: {
            // The designator follows the 24-hour value, whatever TwelveHourClock says: hour 11
            // gives the AM string and hour 12 the PM string.
            const QString& designator = time.hour() < 12 ? TimeAMString : TimePMString;
            text += token.lowerCase ? designator.toLower() : designator;
            break;
        }
        case Field::Day:
            text += Number(date.day(), token.leadingZero);
            break;
        case Field::Month:
            text += Number(date.month(), token.leadingZero);
            break;
        case Field::Year:
            // Year 987 gives "0987" for %Y and "87" for %y.
            text += token.leadingZero ? Number(date.year(), true, 4) : Number(date.year() % 100, true);
            break;
        }
    }
    return text.trimmed();
}

// Plain digits with a leading '-' for negatives; no grouping separator is applied.
QString TRegionalSettings::FormatInteger(long long value) const {
    return QString::number(value);
}

QString TRegionalSettings::FormatGeneral(double value) const {
    // For 1.5e20 this gives "1.5E+20": the mantissa becomes "1,5" under a ',' separator, and the
    // exponent "20", so the result is "1,5E20".
    const QString text = QString::number(value, 'g', 15).toUpper();
    const qsizetype exponentAt = text.indexOf(u'E');
    QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    mantissa.replace(u'.', DecimalSeparator);
    if (exponentAt < 0)
        return mantissa;
    // Reading the exponent as an int drops its '+' and leading zeros: 1e-05 gives "1E-5".
    return mantissa + u'E' + QString::number(text.mid(exponentAt + 1).toInt());
}

QString TRegionalSettings::FormatLongTime(QTime time) const {
    return Format(longTime_, time, {});
}

QString TRegionalSettings::FormatLongTime(double dayFraction) const {
    constexpr long long MSecsPerDay = SecondsPerDay * 1000LL;
    // Only the fraction of a day counts, so -0.25 and 0.75 give the same time. A fraction that
    // rounds up to a whole day wraps to midnight through the modulo.
    const long long msecs = std::llround((dayFraction - std::floor(dayFraction)) * MSecsPerDay) % MSecsPerDay;
    return FormatLongTime(QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

QString TRegionalSettings::FormatShortDate(QDate date) const {
    return Format(shortDate_, {}, date);
}

const TRegionalSettings& RegionalSettings() {
    // A function-local static is built once, on first use, even when threads call this together;
    // "" selects the environment's locale.
    static const TRegionalSettings settings = TRegionalSettings::FromLocale("");
    return settings;
}
