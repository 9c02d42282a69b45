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

QFont DefaultFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace ControlSet

ControlSetScope::ControlSetScope() {
    RegisterColorConversions();
    OffscreenBitmap::Reserve(QSize(1, 1));
}

ControlSetScope::~ControlSetScope() {
    OffscreenBitmap::Free();
}
