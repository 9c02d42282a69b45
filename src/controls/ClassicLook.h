#pragma once

#include <QPalette>

// The program's one look: the classic desktop colour scheme that the controls resolve their system
// colours in, the built-in "Windows" style for the standard widgets, and crisp text.

// Every role of the palette from the classic scheme (window and buttons silver, text black, ...).
QPalette ClassicPalette();

// Puts the style, the palette and the text rendering on the whole application, keeping the
// application font's family and size. Call once the QApplication exists, before any window.
void ApplyClassicLook();
