/*
 * Keeps the set-wide time separator in one file-scope variable, and ties the offscreen bitmap's
 * lifetime to ControlSetScope.
 */
#include "ControlSet.h"

#include "Color.h"
#include "OffscreenBitmap.h"

namespace {

QChar SharedTimeSeparator = u':';

} // namespace

namespace ControlSet {

QChar TimeSeparator() {
    return SharedTimeSeparator;
}

void SetTimeSeparator(QChar separator) {
    SharedTimeSeparator = separator;
}

} // namespace ControlSet

ControlSetScope::ControlSetScope() {
    RegisterColorConversions();
    // A 1x1 reservation creates the shared bitmap up front.
    OffscreenBitmap::Reserve(QSize(1, 1));
}

ControlSetScope::~ControlSetScope() {
    OffscreenBitmap::Free();
}
