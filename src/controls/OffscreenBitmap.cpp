/*
 * Keeps a single static QImage behind the namespace's functions: Reserve grows it, Image and
 * CopyTo read it, and Free drops it.
 */
#include "OffscreenBitmap.h"

#include <QPainter>

namespace {

QImage& SharedImage() {
    static QImage image;
    return image;
}

} // namespace

namespace OffscreenBitmap {

QImage& Reserve(QSize size) {
    QImage& image = SharedImage();
    // The 1x1 minimum makes a zero size still give a non-null image. Replacing the image on growth
    // discards its old content.
    const QSize grown = image.size().expandedTo(size).expandedTo(QSize(1, 1));
    if (image.isNull() || grown != image.size())
        image = QImage(grown, QImage::Format_RGB32);
    return image;
}

const QImage& Image() {
    return SharedImage();
}

void CopyTo(QPainter& target, QSize size) {
    const QImage& image = SharedImage();
    // boundedTo keeps the source rectangle inside the image when size is larger than the image.
    target.drawImage(QPoint(0, 0), image, QRect(QPoint(0, 0), size.boundedTo(image.size())));
}

void Free() {
    SharedImage() = QImage();
}

} // namespace OffscreenBitmap
