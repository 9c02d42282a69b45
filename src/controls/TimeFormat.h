#pragma once

#include <QChar>
#include <QString>

// Formats a time of day under a display pattern (case-insensitive codes):
//   h, hh        hours, without or with a leading zero; 12-hour when the pattern has am/pm or a/p
//   n, nn, m, mm minutes, without or with a leading zero (there is no date, so m is always minutes)
//   s, ss        seconds, without or with a leading zero
//   z, zzz       milliseconds, without or with leading zeros
//   am/pm, a/p   the half before or after the slash, as written ("am/pm" gives "am", "A/P" gives "P")
//   :            the time separator
//   '...' "..."  the text between the quotes
// Every other character stands as it is.
QString FormatTime(const QString& pattern, int hours, int minutes, int seconds, int milliseconds,
                   QChar separator);
