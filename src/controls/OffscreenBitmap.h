#pragma once

#include <QImage>
#include <QSize>

class QPainter;

// The control set's one off-screen image, shared by every control: a control composes its whole picture
// here and copies it to its surface in one step, so nothing flickers. It only ever grows, so painting
// allocates nothing once the largest control has been painted. Only the user-interface thread paints.
namespace OffscreenBitmap {

// Grows the image to at least `size` in each direction (it never shrinks) and returns it.
// The content is undefined after growing: each paint covers what it copies.
QImage& Reserve(QSize size);

// The current image; null before the first Reserve and after Free.
const QImage& Image();

// Copies the top-left `size` of the image to `target` at (0, 0), in one drawing operation.
void CopyTo(QPainter& target, QSize size);

// Releases the image (at program exit); a later Reserve creates it again.
void Free();

} // namespace OffscreenBitmap
