/*
 * Rounding to two decimals and turning a clock time into a fraction of a day.
 */
#include "Common.h"

#include <cmath>

double Round2(long double x) {
    // For 200/3, (66.6667 + 0.005) * 100 is 6667.17, which truncates to 6667 and gives 66.67.
    return static_cast<double>(std::trunc((x + 0.005L) * 100) / 100);
}

double EncodeTime(int hours, int minutes, int seconds, int milliseconds) {
    constexpr double MSecsPerDay = SecondsPerDay * 1000.0;
    return (((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds) / MSecsPerDay;
}
