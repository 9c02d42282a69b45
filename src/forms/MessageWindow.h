#pragma once

#include <initializer_list>
#include <utility>

class QDialog;
class QLabel;
class QWidget;

// A button's left edge in a message window `windowWidth` wide: half the width plus `offset`,
// rounded to the nearest integer, an exact half to the even neighbour.
int MessageButtonLeft(int windowWidth, double offset);

// Sizes a message window to its text when shown: the label takes the size of its text, the width
// becomes the larger of the label's width + 60 and `minimumWidth`, each button's left becomes
// MessageButtonLeft(width, its offset), and the window is centred on the screen. The height stays
// as laid out; only a text so long that it would run into the buttons moves them, and the window's
// bottom, down below it.
void FitMessageWindow(QDialog& window, QLabel& label, int minimumWidth,
                      std::initializer_list<std::pair<QWidget*, double>> buttonOffsets);
