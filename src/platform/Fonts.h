#pragma once

#include <QFont>
#include <QString>

// Maps the families the layouts name (MS Sans Serif, Arial, Times New Roman, Courier New) to
// installed metric-compatible substitutes, so text takes the same room on every machine.
// Where the named family itself is installed, it is used.
void InstallFontSubstitutes();

// A font as the layouts give it: family and character height in pixels.
QFont LayoutFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);

// The layouts' default font: MS Sans Serif 8 pt, 11 pixels high.
QFont DefaultLayoutFont();

// The program's one text rendering: unantialiased and fully hinted, so small bold captions
// keep even letter spacing.
QFont WithCrispText(QFont font);
