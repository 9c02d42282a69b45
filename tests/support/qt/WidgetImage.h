#pragma once

#include <QImage>

class QWidget;

// What the widget paints, through its real paint event: exactly its width x height pixels.
QImage RenderedImage(QWidget& widget);
