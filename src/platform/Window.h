#pragma once

#include <QObject>
#include <functional>

class QColor;
class QKeyEvent;
class QWidget;

// Places a top-level window in the middle of the available area of its screen.
void CentreOnScreen(QWidget& window);

// The colour of a widget's text (labels and frames draw theirs in the window-text colour).
void SetTextColor(QWidget& widget, const QColor& color);

// Keyboard preview: a window sees every key press meant for it or any of its controls before the
// control does. The handler returns true to consume the key.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool(QKeyEvent&)> handler_;
};
