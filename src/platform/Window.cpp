#include "Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <utility>

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known once the window system has one; until then it is the bare window.
    const QSize outer = window.frameGeometry().size();
    const QRect area = screen->availableGeometry();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

KeyPreview::KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler)
    : window_(window), handler_(std::move(handler)) {
    QApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    QApplication::instance()->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A key is delivered first to the focused control (or the window itself when nothing has the focus),
    // then passed up to its parents; only that first delivery is previewed.
    auto* receiver = static_cast<QWidget*>(watched);
    const QWidget* focused = QApplication::focusWidget();
    if (receiver->window() != &window_ || (focused ? receiver != focused : receiver != &window_))
        return false;
    return handler_(*static_cast<QKeyEvent*>(event));
}
