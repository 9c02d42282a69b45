#pragma once

#include "controls/DxfTimer.h"
#include "platform/Fonts.h"

// The main window's clock as its layout sets it up: 143 x 36, black face, lime digits in bold
// 24-pixel "MS Sans Serif", a one-pixel silver ring.
inline void MakeMainClock(TdxfTimer& timer, TdxfTimer::TdxfTimerStyle style = TdxfTimer::tsIndicator) {
    timer.resize(143, 36);
    timer.setDisplayStyle(style);
    timer.setBorderWidth(1);
    timer.setBorderColor(clSilver);
    timer.setColor(clBlack);
    timer.setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 24, true));
    timer.setFontColor(clLime);
}
