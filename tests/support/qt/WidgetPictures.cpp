/*
 * Renders a widget over a chosen background, then finds the pixels of one colour in the image,
 * bounds them and shifts them.
 */
#include "WidgetPictures.h"

#include <QWidget>

QImage Rendered(QWidget& widget, QColor background) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QList<QPoint> PixelsOf(const QImage& image, TColor color) {
    return PixelsOf(image, color, image.rect());
}

QList<QPoint> PixelsOf(const QImage& image, TColor color, const QRect& area) {
    QList<QPoint> points;
    // The area is first clipped to the image, so an area reaching past the edges never reads
    // outside it; RGB_MASK drops alpha on both sides of the comparison.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == (color.ToQRgb() & RGB_MASK))
                points.append(QPoint(x, y));
    return points;
}

QRect Bounds(const QList<QPoint>& points) {
    // A null QRect united with a 1x1 rectangle gives that rectangle, so an empty list returns the
    // null rectangle.
    QRect bounds;
    for (const QPoint& point : points)
        bounds |= QRect(point, QSize(1, 1));
    return bounds;
}

QList<QPoint> Moved(const QList<QPoint>& points, QPoint offset) {
    QList<QPoint> moved;
    moved.reserve(points.size());
    for (const QPoint& point : points)
        moved.append(point + offset);
    return moved;
}
