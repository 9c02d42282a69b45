/*
 * Paints the widget and its children into an RGB32 image of its size, with magenta where nothing
 * is drawn.
 */
#include "WidgetImage.h"

#include <QWidget>

QImage RenderedImage(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
