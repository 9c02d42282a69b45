#pragma once

#include "platform/Regional.h"

#include <QMetaType>

// Regional settings from the C library's terms: the decimal point and the strftime time and date patterns.
inline TRegionalSettings Region(const char* decimalPoint, const char* timeFormat, const char* dateFormat) {
    TLangInfo info;
    info.DecimalPoint = decimalPoint;
    info.TimeFormat = timeFormat;
    info.DateFormat = dateFormat;
    return TRegionalSettings::FromLangInfo(info);
}

// As in Russia: decimal comma, 24-hour time with a leading hour zero, day.month.year.
inline TRegionalSettings RussianRegion() {
    return Region(",", "%T", "%d.%m.%Y");
}

// As in the United States: decimal point, 12-hour time with AM and PM, month/day/year.
inline TRegionalSettings TwelveHourRegion() {
    return Region(".", "%r", "%m/%d/%Y");
}

Q_DECLARE_METATYPE(TRegionalSettings)
