#pragma once

#include "controls/Color.h"
#include "platform/Fonts.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// The widget and its children as they paint themselves, over `background` where they leave pixels out.
QImage Rendered(QWidget& widget, QColor background = Qt::magenta);

// The pixels of exactly `color` (alpha ignored), row by row.
QList<QPoint> PixelsOf(const QImage& image, TColor color);
// The points of `points` that lie inside `area`.
QList<QPoint> PixelsOf(const QImage& image, TColor color, const QRect& area);

// The smallest rectangle holding every point; a null rectangle for none.
QRect Bounds(const QList<QPoint>& points);

// Every point moved by `offset`.
QList<QPoint> Moved(const QList<QPoint>& points, QPoint offset);
