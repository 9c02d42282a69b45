/*
 * Resolves system colour codes through a fixed 25-entry classic scheme, converts to Qt RGB, blends
 * colours channel by channel, and converts between colours and their text names. A single
 * NamedColors table serves both ParseColor and ColorName, so the name that ColorName produces is
 * one that ParseColor accepts. RegisterColorConversions connects that pair to QMetaType, so
 * QVariant can turn QString into TColor and back.
 */
#include "Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace {

struct NamedColor {
    const char* name;
    TColor color;
};

// Spelled exactly as the constants; ParseColor matches these case-insensitively, and ColorName
// returns them as written.
constexpr std::array NamedColors{
    NamedColor{"clBlack", clBlack},
    NamedColor{"clMaroon", clMaroon},
    NamedColor{"clGreen", clGreen},
    NamedColor{"clOlive", clOlive},
    NamedColor{"clNavy", clNavy},
    NamedColor{"clPurple", clPurple},
    NamedColor{"clTeal", clTeal},
    NamedColor{"clGray", clGray},
    NamedColor{"clSilver", clSilver},
    NamedColor{"clRed", clRed},
    NamedColor{"clLime", clLime},
    NamedColor{"clYellow", clYellow},
    NamedColor{"clBlue", clBlue},
    NamedColor{"clFuchsia", clFuchsia},
    NamedColor{"clAqua", clAqua},
    NamedColor{"clWhite", clWhite},
    NamedColor{"clScrollBar", clScrollBar},
    NamedColor{"clBackground", clBackground},
    NamedColor{"clActiveCaption", clActiveCaption},
    NamedColor{"clInactiveCaption", clInactiveCaption},
    NamedColor{"clMenu", clMenu},
    NamedColor{"clWindow", clWindow},
    NamedColor{"clWindowFrame", clWindowFrame},
    NamedColor{"clMenuText", clMenuText},
    NamedColor{"clWindowText", clWindowText},
    NamedColor{"clCaptionText", clCaptionText},
    NamedColor{"clActiveBorder", clActiveBorder},
    NamedColor{"clInactiveBorder", clInactiveBorder},
    NamedColor{"clAppWorkSpace", clAppWorkSpace},
    NamedColor{"clHighlight", clHighlight},
    NamedColor{"clHighlightText", clHighlightText},
    NamedColor{"clBtnFace", clBtnFace},
    NamedColor{"clBtnShadow", clBtnShadow},
    NamedColor{"clGrayText", clGrayText},
    NamedColor{"clBtnText", clBtnText},
    NamedColor{"clInactiveCaptionText", clInactiveCaptionText},
    NamedColor{"clBtnHighlight", clBtnHighlight},
    NamedColor{"cl3DDkShadow", cl3DDkShadow},
    NamedColor{"cl3DLight", cl3DLight},
    NamedColor{"clInfoText", clInfoText},
    NamedColor{"clInfoBk", clInfoBk},
};

// The classic desktop scheme, by display element index.
constexpr std::array<TColor, 25> ClassicScheme{
    clSilver,                       // scroll bar
    clTeal,                         // desktop
    clNavy,                         // active caption
    clGray,                         // inactive caption
    clSilver,                       // menu
    clWhite,                        // window
    clBlack,                        // window frame
    clBlack,                        // menu text
    clBlack,                        // window text
    clWhite,                        // caption text
    clSilver,                       // active border
    clSilver,                       // inactive border
    clGray,                         // application workspace
    clNavy,                         // highlight
    clWhite,                        // highlight text
    clSilver,                       // button face
    clGray,                         // button shadow
    clGray,                         // grey text
    clBlack,                        // button text
    clSilver,                       // inactive caption text
    clWhite,                        // button highlight
    clBlack,                        // 3D dark shadow
    TColor::FromRgb(223, 223, 223), // 3D light
    clBlack,                        // tooltip text
    TColor::FromRgb(255, 255, 225), // tooltip background
};

// The product is an integer and the division is done in double before truncation. Example: from 0,
// to 255, k 1, n 2 gives trunc(127.5) = 127. With k 3 and n 2, the value 382.5 truncates to 382
// and is clamped to 255.
int BlendChannel(int from, int to, int k, int n) {
    const double value = std::trunc(from + static_cast<double>(k * (to - from)) / n);
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

} // namespace

TColor TColor::Resolved() const {
    if (!IsSystem())
        return *this;
    // Only the low byte is read. An index past the table, such as FromCode with index 30, shows as
    // black.
    const int index = code_ & 0xFF;
    return index < int(ClassicScheme.size()) ? ClassicScheme[index] : clBlack;
}

QRgb TColor::ToQRgb() const {
    // Red, Green and Blue read raw bytes, which for a system code would be the index, so the
    // colour is resolved first.
    const TColor rgb = Resolved();
    return qRgb(rgb.Red(), rgb.Green(), rgb.Blue());
}

TColor BlendColor(TColor from, TColor to, int k, int n) {
    // `from` is resolved before the n check, so an n of 0 still returns a plain colour even for a
    // system code.
    from = from.Resolved();
    if (n == 0)
        return from;
    to = to.Resolved();
    return TColor::FromRgb(BlendChannel(from.Red(), to.Red(), k, n),
                           BlendChannel(from.Green(), to.Green(), k, n),
                           BlendChannel(from.Blue(), to.Blue(), k, n));
}

std::optional<TColor> ParseColor(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'#')) {
        const QString digits = trimmed.mid(1);
        const auto isHexDigit = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        };
        // Exactly six hex digits are required, so "#FFF" and "#12345G" both give nothing.
        if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
            return std::nullopt;
        const uint rgb = digits.toUInt(nullptr, 16);
        // The text is in RRGGBB order while the code is stored as BBGGRR. FromRgb masks each
        // shifted value to one byte, so "#102030" gives red 0x10, green 0x20 and blue 0x30.
        return TColor::FromRgb(int(rgb >> 16), int(rgb >> 8), int(rgb));
    }
    // The comparison runs on the trimmed text, so " CLSILVER " gives clSilver.
    for (const NamedColor& named : NamedColors)
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.color;
    return std::nullopt;
}

QString ColorName(TColor color) {
    // Codes are compared exactly, so a plain FromRgb(192, 192, 192) equals clSilver and is named
    // "clSilver".
    for (const NamedColor& named : NamedColors)
        if (named.color == color)
            return QLatin1String(named.name);
    return QString::asprintf("#%02X%02X%02X", color.Red(), color.Green(), color.Blue());
}

void RegisterColorConversions() {
    // call_once keeps repeated or concurrent calls from registering the same converter pair a
    // second time.
    static std::once_flag once;
    std::call_once(once, [] {
        QMetaType::registerConverterFunction(
            [](const void* from, void* to) {
                // The returned bool reports failure to QVariant. For unparsable text the target is
                // left untouched.
                const std::optional<TColor> color = ParseColor(*static_cast<const QString*>(from));
                if (color)
                    *static_cast<TColor*>(to) = *color;
                return color.has_value();
            },
            QMetaType::fromType<QString>(), QMetaType::fromType<TColor>());
        // This direction always yields text. Every named constant and every plain RGB colour
        // parses back to the same code.
        QMetaType::registerConverter<TColor, QString>(ColorName);
    });
}
