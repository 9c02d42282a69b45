#include "MessageWindow.h"

#include "platform/Window.h"

#include <QDialog>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {
// Space kept between the text and the buttons below it.
constexpr int TextButtonGap = 8;
} // namespace

void FitMessageWindow(QDialog& window, QLabel& label, int minimumWidth,
                      std::initializer_list<std::pair<QWidget*, double>> buttonOffsets) {
    label.adjustSize();
    const int width = std::max(label.width() + 60, minimumWidth);
    int overlap = 0;
    for (const auto& [button, offset] : buttonOffsets)
        overlap = std::max(overlap, label.geometry().bottom() + 1 + TextButtonGap - button->y());
    for (const auto& [button, offset] : buttonOffsets)
        button->move(static_cast<int>(std::nearbyint(width / 2.0 + offset)), button->y() + overlap);
    window.setFixedSize(width, window.height() + overlap);
    CentreOnScreen(window);
}
