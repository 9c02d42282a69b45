#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG picture with libjpeg. Damaged or unsupported data gives a null image;
// nothing is printed and the process never ends on it.
QImage DecodeJpeg(QByteArrayView data);
