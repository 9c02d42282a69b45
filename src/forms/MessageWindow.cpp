#include "MessageWindow.h"

#include "platform/Window.h"

#include <QDialog>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {
// Space kept between a text that reaches the buttons and the buttons moved below it.
constexpr int TextButtonGap = 8;
} // namespace

int MessageButtonLeft(int windowWidth, double offset) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<int>(std::nearbyint(windowWidth / 2.0 + offset));
}

void FitMessageWindow(QDialog& window, QLabel& label, int minimumWidth,
                      std::initializer_list<std::pair<QWidget*, double>> buttonOffsets) {
    label.adjustSize();
    const int width = std::max(label.width() + 60, minimumWidth);
    const int textBottom = label.y() + label.height();
    int shift = 0;
    for (const auto& [button, offset] : buttonOffsets)
        if (textBottom > button->y())
            shift = std::max(shift, textBottom + TextButtonGap - button->y());
    for (const auto& [button, offset] : buttonOffsets)
        button->move(MessageButtonLeft(width, offset), button->y() + shift);
    window.setFixedSize(width, window.height() + shift);
    CentreOnScreen(window);
}
