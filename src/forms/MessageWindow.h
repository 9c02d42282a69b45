#pragma once

#include <initializer_list>
#include <utility>

class QDialog;
class QLabel;
class QWidget;

// Sizes a message window to its text when shown: the label takes the size of its text, the width
// becomes the larger of the label's width + 60 and `minimumWidth`, each button's left becomes
// width / 2 + its offset (rounded half to even), and the window is centred on the screen. The
// height stays as laid out unless the text reaches down to the buttons; then buttons and window
// move down with it.
void FitMessageWindow(QDialog& window, QLabel& label, int minimumWidth,
                      std::initializer_list<std::pair<QWidget*, double>> buttonOffsets);
