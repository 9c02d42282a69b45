/*
 * Builds a palette from the classic scheme's system colours and installs it on the whole
 * application, together with the built-in "Windows" style and a crisp-text version of the
 * application font. ClassicPalette gives each QPalette role a TColor system code, and ToQColor
 * resolves that code through the same fixed table the custom controls use, so standard widgets and
 * custom controls draw with matching colours. All three colour groups are filled alike first, and
 * then only the disabled group is overridden.
 */
#include "ClassicLook.h"

#include "Color.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QStyleFactory>

// ToQColor resolves a system code in the fixed classic scheme, so the palette does not depend on
// the desktop's own colours.
QPalette ClassicPalette() {
    const auto color = [](TColor c) { return c.ToQColor(); };
    QPalette palette;
    // Active and inactive get the same colours, so a window looks the same whether or not it has
    // focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, color(clBtnFace));
        palette.setColor(group, QPalette::WindowText, color(clWindowText));
        palette.setColor(group, QPalette::Base, color(clWindow));
        palette.setColor(group, QPalette::AlternateBase, color(clBtnFace));
        palette.setColor(group, QPalette::ToolTipBase, color(clInfoBk));
        palette.setColor(group, QPalette::ToolTipText, color(clInfoText));
        palette.setColor(group, QPalette::PlaceholderText, color(clGrayText));
        palette.setColor(group, QPalette::Text, color(clWindowText));
        palette.setColor(group, QPalette::Button, color(clBtnFace));
        palette.setColor(group, QPalette::ButtonText, color(clBtnText));
        palette.setColor(group, QPalette::BrightText, color(clBtnHighlight));
        palette.setColor(group, QPalette::Light, color(clBtnHighlight));
        palette.setColor(group, QPalette::Midlight, color(cl3DLight));
        palette.setColor(group, QPalette::Mid, color(clBtnShadow));
        palette.setColor(group, QPalette::Dark, color(clBtnShadow));
        palette.setColor(group, QPalette::Shadow, color(cl3DDkShadow));
        palette.setColor(group, QPalette::Highlight, color(clHighlight));
        palette.setColor(group, QPalette::HighlightedText, color(clHighlightText));
        palette.setColor(group, QPalette::Link, color(clBlue));
        palette.setColor(group, QPalette::LinkVisited, color(clPurple));
    }
    // Disabled text is engraved: grey over a white shadow, as the classic style draws it.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, color(clGrayText));
    // Disabled input fields take the button face as their background instead of window white, and
    // a disabled selection is grey.
    palette.setColor(QPalette::Disabled, QPalette::Base, color(clBtnFace));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, color(clGrayText));
    return palette;
}

void ApplyClassicLook() {
    // QStyleFactory::create returns null when the style is not available; the current style then
    // stays and only the palette and font change.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(ClassicPalette());
    // The current application font is passed in, so the family and size set earlier are kept.
    QApplication::setFont(WithCrispText(QApplication::font()));
}
