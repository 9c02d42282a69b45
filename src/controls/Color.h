#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

// A colour as the controls store it: either a plain RGB value, kept as 0x00BBGGRR, or a system colour
// code (the sign bit set, the display element's index in the low byte) that names a role such as the
// button face and is resolved only when drawn. The two stay distinguishable: IsSystem() tells them apart.
class TColor {
public:
    constexpr TColor() = default;

    static constexpr TColor FromRgb(int red, int green, int blue) {
        return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
    }
    static constexpr TColor FromSystem(int index) {
        return TColor(std::int32_t(0x80000000u | (index & 0xFF)));
    }
    static constexpr TColor FromCode(std::int32_t code) { return TColor(code); }

    constexpr std::int32_t Code() const { return code_; }
    constexpr bool IsSystem() const { return code_ < 0; }

    // The low three bytes as they stand; a system colour code is not resolved here.
    constexpr int Red() const { return code_ & 0xFF; }
    constexpr int Green() const { return code_ >> 8 & 0xFF; }
    constexpr int Blue() const { return code_ >> 16 & 0xFF; }

    // The plain RGB colour that is shown: a system colour is resolved in the classic desktop scheme
    // (button face silver, shadow grey, highlight white, ...), so the windows look alike on every desktop.
    TColor Resolved() const;
    QColor ToQColor() const { return QColor::fromRgb(ToQRgb()); }
    QRgb ToQRgb() const;

    friend constexpr bool operator==(TColor, TColor) = default;

private:
    constexpr explicit TColor(std::int32_t code) : code_(code) {}

    std::int32_t code_ = 0;
};

Q_DECLARE_METATYPE(TColor)

inline constexpr TColor clBlack = TColor::FromRgb(0, 0, 0);
inline constexpr TColor clMaroon = TColor::FromRgb(128, 0, 0);
inline constexpr TColor clGreen = TColor::FromRgb(0, 128, 0);
inline constexpr TColor clOlive = TColor::FromRgb(128, 128, 0);
inline constexpr TColor clNavy = TColor::FromRgb(0, 0, 128);
inline constexpr TColor clPurple = TColor::FromRgb(128, 0, 128);
inline constexpr TColor clTeal = TColor::FromRgb(0, 128, 128);
inline constexpr TColor clGray = TColor::FromRgb(128, 128, 128);
inline constexpr TColor clSilver = TColor::FromRgb(192, 192, 192);
inline constexpr TColor clRed = TColor::FromRgb(255, 0, 0);
inline constexpr TColor clLime = TColor::FromRgb(0, 255, 0);
inline constexpr TColor clYellow = TColor::FromRgb(255, 255, 0);
inline constexpr TColor clBlue = TColor::FromRgb(0, 0, 255);
inline constexpr TColor clFuchsia = TColor::FromRgb(255, 0, 255);
inline constexpr TColor clAqua = TColor::FromRgb(0, 255, 255);
inline constexpr TColor clWhite = TColor::FromRgb(255, 255, 255);

inline constexpr TColor clScrollBar = TColor::FromSystem(0);
inline constexpr TColor clBackground = TColor::FromSystem(1);
inline constexpr TColor clActiveCaption = TColor::FromSystem(2);
inline constexpr TColor clInactiveCaption = TColor::FromSystem(3);
inline constexpr TColor clMenu = TColor::FromSystem(4);
inline constexpr TColor clWindow = TColor::FromSystem(5);
inline constexpr TColor clWindowFrame = TColor::FromSystem(6);
inline constexpr TColor clMenuText = TColor::FromSystem(7);
inline constexpr TColor clWindowText = TColor::FromSystem(8);
inline constexpr TColor clCaptionText = TColor::FromSystem(9);
inline constexpr TColor clActiveBorder = TColor::FromSystem(10);
inline constexpr TColor clInactiveBorder = TColor::FromSystem(11);
inline constexpr TColor clAppWorkSpace = TColor::FromSystem(12);
inline constexpr TColor clHighlight = TColor::FromSystem(13);
inline constexpr TColor clHighlightText = TColor::FromSystem(14);
inline constexpr TColor clBtnFace = TColor::FromSystem(15);
inline constexpr TColor clBtnShadow = TColor::FromSystem(16);
inline constexpr TColor clGrayText = TColor::FromSystem(17);
inline constexpr TColor clBtnText = TColor::FromSystem(18);
inline constexpr TColor clInactiveCaptionText = TColor::FromSystem(19);
inline constexpr TColor clBtnHighlight = TColor::FromSystem(20);
inline constexpr TColor cl3DDkShadow = TColor::FromSystem(21);
inline constexpr TColor cl3DLight = TColor::FromSystem(22);
inline constexpr TColor clInfoText = TColor::FromSystem(23);
inline constexpr TColor clInfoBk = TColor::FromSystem(24);

// The colour k/n of the way from `from` to `to`: per red, green and blue channel
// Trunc(from + k * (to - from) / n), the product in integers, the division in floating point, the
// truncation toward zero; a result outside 0..255 (k outside 0..n) is clamped. System colours are
// resolved first; callers that must blend a system code differently substitute a plain colour
// themselves. An n of 0 has no blend and gives `from`.
TColor BlendColor(TColor from, TColor to, int k, int n);

// "clSilver" (any constant above, case-insensitive) or "#RRGGBB"; nothing for anything else.
std::optional<TColor> ParseColor(const QString& text);
// The constant's name when the code is one of the constants above, else "#RRGGBB".
QString ColorName(TColor color);

// Lets QVariant (and so QObject::setProperty and stored layouts) turn colour names into TColor and back.
// Safe to call more than once.
void RegisterColorConversions();
