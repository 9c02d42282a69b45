/*
 * Formats a time by scanning the pattern once, from left to right. Quoted text is copied without
 * its quotes, a half-day code yields the part before or after its slash, runs of h, n or m, s and
 * z become zero-padded numbers, the colon becomes the given separator, and every other character
 * is copied. Before the scan, HasHalfDayCode decides whether the hours are shown on a 12-hour
 * clock by looking for a half-day code outside quotes.
 */
#include "TimeFormat.h"

namespace {

bool StartsWithAt(const QString& text, qsizetype at, QLatin1StringView code) {
    // mid stops at the end of the pattern, so a code cut off by the pattern's end compares shorter
    // and does not match.
    return QStringView(text).mid(at, code.size()).compare(code, Qt::CaseInsensitive) == 0;
}

// The length of the am/pm or a/p code at `at`, 0 when there is none.
qsizetype HalfDayCodeAt(const QString& pattern, qsizetype at) {
    if (StartsWithAt(pattern, at, QLatin1StringView("am/pm")))
        return 5;
    if (StartsWithAt(pattern, at, QLatin1StringView("a/p")))
        return 3;
    return 0;
}

bool HasHalfDayCode(const QString& pattern) {
    QChar quote;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        // Only the same kind of quote closes a quoted run, so a double quote inside single quotes
        // is part of the text.
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == u'\'' || c == u'"')
            quote = c;
        else if (HalfDayCodeAt(pattern, at) > 0)
            return true;
    }
    return false;
}

// How many times the code letter repeats at `at`, up to `longest`.
qsizetype RunLength(const QString& pattern, qsizetype at, qsizetype longest) {
    qsizetype length = 1;
    while (length < longest && at + length < pattern.size() &&
           pattern[at + length].toLower() == pattern[at].toLower())
        ++length;
    return length;
}

QString Number(int value, qsizetype width) {
    // A width of 1 adds no padding, and a value wider than the width is not cut.
    return QStringLiteral("%1").arg(value, int(width), 10, QChar(u'0'));
}

} // namespace

QString FormatTime(const QString& pattern, int hours, int minutes, int seconds, int milliseconds,
                   QChar separator) {
    const bool twelveHour = HasHalfDayCode(pattern);
    // Hours 0 and 12 are shown as 12, and 13 is shown as 1.
    const int shownHours = twelveHour ? (hours % 12 == 0 ? 12 : hours % 12) : hours;
    QString text;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar c = pattern[at];
        if (c == u'\'' || c == u'"') {
            // An unclosed quote takes the rest of the pattern as text.
            const qsizetype close = pattern.indexOf(c, at + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            text += pattern.mid(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        if (const qsizetype length = HalfDayCodeAt(pattern, at)) {
            const qsizetype slash = pattern.indexOf(u'/', at);
            // For "am/pm" at hour 15 this takes the part after the slash, "pm". The letters are
            // copied with their case as written in the pattern.
            text +=
                hours < 12 ? pattern.mid(at, slash - at) : pattern.mid(slash + 1, at + length - slash - 1);
            at += length;
            continue;
        }
        qsizetype length = 1;
        switch (c.toLower().unicode()) {
        case u'h':
            length = RunLength(pattern, at, 2);
            text += Number(shownHours, length);
            break;
        case u'n':
        case u'm':
            length = RunLength(pattern, at, 2);
            text += Number(minutes, length);
            break;
        case u's':
            length = RunLength(pattern, at, 2);
            text += Number(seconds, length);
            break;
        case u'z':
            // Only a run of three gives padded milliseconds. "zz" gives a run of 1, so the
            // milliseconds are printed twice, unpadded.
            length = RunLength(pattern, at, 3) == 3 ? 3 : 1;
            text += Number(milliseconds, length);
            break;
        case u':':
            text += separator;
            break;
        default:
            text += c;
        }
        at += length;
    }
    return text;
}
