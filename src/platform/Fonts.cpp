#include "Fonts.h"

#include <QStringList>

void InstallFontSubstitutes() {
    // Liberation and its Croscore twins share Arial's, Times New Roman's and Courier New's
    // metrics; MS Sans Serif is closest to Arial in width.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
}

QFont LayoutFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont DefaultLayoutFont() {
    return LayoutFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont WithCrispText(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
