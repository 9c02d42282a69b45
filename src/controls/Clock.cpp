/*
 * A function-local static gives one shared clock, built on first use.
 */
#include "Clock.h"

const SystemClock& SystemClock::Instance() {
    static const SystemClock clock;
    return clock;
}
