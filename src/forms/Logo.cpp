/*
 * Shows the splash picture in a frameless, fixed-size dialog and closes it on any of three events:
 * a single-shot timer started at the first programmatic show, a left click released over the
 * picture, or Enter. Closing stops the timer, so it cannot fire again into a closed window.
 */
#include "Logo.h"

#include "platform/Application.h"
#include "platform/Jpeg.h"
#include "platform/Window.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

TLogoForm::TLogoForm(int interval, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), interval_(interval) {
    setupUi(this);
    setFixedSize(801, 600);
    setWindowTitle(Application().Title);
    // If the resource cannot be opened, the label stays without a picture; the timer still closes
    // the window.
    QFile picture(QStringLiteral(":/pictures/Logo.jpg"));
    if (picture.open(QIODevice::ReadOnly))
        LogoImage->setPixmap(QPixmap::fromImage(DecodeJpeg(picture.readAll())));
    LogoImage->installEventFilter(this);
    tiCloseLogoForm.setSingleShot(true);
    connect(&tiCloseLogoForm, &QTimer::timeout, this, &QDialog::close);
}

void TLogoForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and do
    // not restart the timer.
    if (!event->spontaneous())
        FormShow();
}

void TLogoForm::FormShow() {
    CentreOnScreen(*this);
    tiCloseLogoForm.start(interval_);
}

void TLogoForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

void TLogoForm::FormClose() {
    tiCloseLogoForm.stop();
}

void TLogoForm::keyPressEvent(QKeyEvent* event) {
    // Enter closes, whatever modifiers are held; no other key does (not even Escape).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        close();
}

bool TLogoForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LogoImage && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        LogoImage->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
