/*
 * Implements a GDI-style drawing surface on a QImage through a QPainter with antialiasing off:
 * one-pixel lines leave out their end pixel, rectangles use exclusive right and bottom edges, and
 * text is placed by the top-left corner of its cell. The brush, pen, font colour and escapement
 * live in the canvas's own fields and are applied at each call, so every primitive uses the latest
 * Set call and not whatever the painter still holds. Lines, outlines and pixels come down to
 * FillRect or batches of points. Text goes through TextOut, which turns the painter for an
 * escapement and then fills and draws the cell in DrawTextCell. The metrics are rebuilt whenever
 * the font changes, so measuring matches drawing.
 */
#include "GdiCanvas.h"

#include "platform/Fonts.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

// std::nearbyint follows the current floating-point rounding mode, and the default mode rounds
// halves to the even neighbour.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The family name is trimmed and compared without regard to case, so " courier " also counts as
// not TrueType.
bool IsTrueTypeFont(const QFont& font) {
    static const QStringList NotTrueType{"MS Sans Serif", "MS Serif", "System", "Small Fonts", "Courier",
                                         "Fixedsys",      "Terminal", "Modern", "Roman",       "Script"};
    return !NotTrueType.contains(font.family().trimmed(), Qt::CaseInsensitive);
}

// metrics_ is built from font_ in this initializer list, which works only because font_ is
// declared before metrics_ in the class. Antialiasing is switched off so that lines and text cover
// whole pixels.
GdiCanvas::GdiCanvas(QImage& image)
    : painter_(&image), font_(WithCrispText(QFont())), metrics_(font_, &image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(font_);
}

void GdiCanvas::SetBrush(TColor color) {
    brushColor_ = color;
    brushClear_ = false;
}

void GdiCanvas::SetBrushClear() {
    brushClear_ = true;
}

// A width of 0 or below is raised to 1, so Line always draws something, through PlainLine in that
// case.
void GdiCanvas::SetPen(TColor color, int width) {
    penColor_ = color;
    penWidth_ = std::max(width, 1);
}

// The metrics are rebuilt on the painter's device so that TextWidth and TextHeight agree with what
// DrawTextCell draws. The escapement is only stored here and is applied in TextOut and TextPath.
void GdiCanvas::SetFont(const QFont& font, TColor color, int escapement) {
    font_ = WithCrispText(font);
    fontColor_ = color;
    escapement_ = escapement;
    metrics_ = QFontMetrics(font_, painter_.device());
    painter_.setFont(font_);
}

// With a clear brush this overload draws nothing.
void GdiCanvas::FillRect(const QRect& rect) {
    if (!brushClear_)
        FillRect(rect, brushColor_);
}

// Empty or inverted rectangles are skipped. PlainLine relies on this for zero-length spans.
void GdiCanvas::FillRect(const QRect& rect, TColor color) {
    if (rect.width() > 0 && rect.height() > 0)
        painter_.fillRect(rect, color.ToQColor());
}

// The border is four one-pixel fills, so it lies exactly inside rect. A 1x1 rect fills the same
// pixel four times.
void GdiCanvas::Outline(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const int right = rect.x() + rect.width() - 1;
    const int bottom = rect.y() + rect.height() - 1;
    FillRect(RectFromEdges(rect.x(), rect.y(), right + 1, rect.y() + 1), penColor_);
    FillRect(RectFromEdges(rect.x(), bottom, right + 1, bottom + 1), penColor_);
    FillRect(RectFromEdges(rect.x(), rect.y(), rect.x() + 1, bottom + 1), penColor_);
    FillRect(RectFromEdges(right, rect.y(), right + 1, bottom + 1), penColor_);
}

// A one-pixel pen goes through PlainLine to get the exact GDI pixel set. A wider pen is stroked by
// Qt with round caps and covers both ends.
void GdiCanvas::Line(int x1, int y1, int x2, int y2) {
    if (penWidth_ == 1) {
        PlainLine(x1, y1, x2, y2);
        return;
    }
    // A wide pen is centred on the pixels, so the stroke runs through pixel centres.
    painter_.setPen(QPen(penColor_.ToQColor(), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void GdiCanvas::PlainLine(int x1, int y1, int x2, int y2) {
    // A horizontal span covers the start pixel and leaves out the end pixel in either direction.
    // From (5,3) to (2,3) it fills x = 3, 4 and 5. When both points are equal the rectangle is
    // empty and nothing is drawn.
    if (y1 == y2) {
        FillRect(x1 <= x2 ? RectFromEdges(x1, y1, x2, y1 + 1) : RectFromEdges(x2 + 1, y1, x1 + 1, y1 + 1),
                 penColor_);
        return;
    }
    if (x1 == x2) {
        FillRect(y1 <= y2 ? RectFromEdges(x1, y1, x1 + 1, y2) : RectFromEdges(x1, y2 + 1, x1 + 1, y1 + 1),
                 penColor_);
        return;
    }
    // Bresenham from the start, stopping before the end pixel.
    const int dx = std::abs(x2 - x1), stepX = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), stepY = y1 < y2 ? 1 : -1;
    std::vector<QPoint> points;
    // Each step advances the major axis by one, so the loop yields exactly max(dx, |dy|) points.
    points.reserve(std::max(dx, -dy));
    for (int error = dx + dy; x1 != x2 || y1 != y2;) {
        points.emplace_back(x1, y1);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
    // The pen is set on every call because a wide Line or an Ellipse may have left the painter
    // with a different pen.
    painter_.setPen(QPen(penColor_.ToQColor(), 1));
    painter_.drawPoints(points.data(), int(points.size()));
}

// Each segment leaves out its end pixel, which is the next segment's start, so a shared corner is
// drawn once. With fewer than two points nothing is drawn.
void GdiCanvas::Polyline(std::initializer_list<QPoint> points) {
    for (auto point = points.begin(); point != points.end() && std::next(point) != points.end(); ++point)
        Line(point->x(), point->y(), std::next(point)->x(), std::next(point)->y());
}

void GdiCanvas::Pixel(int x, int y, TColor color) {
    FillRect(QRect(x, y, 1, 1), color);
}

void GdiCanvas::Ellipse(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter_.setPen(QPen(penColor_.ToQColor(), 1));
    painter_.setBrush(brushClear_ ? QBrush() : QBrush(brushColor_.ToQColor()));
    // A one-pixel outline adds a pixel to the right and below.
    painter_.drawEllipse(rect.adjusted(0, 0, -1, -1));
    // The painter is left with no brush, so the ellipse's fill does not carry into later painter
    // calls.
    painter_.setBrush(QBrush());
}

// Dots fall where x + y is even, so the pattern follows the image grid and not rect.
void GdiCanvas::FocusRect(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const int right = rect.x() + rect.width() - 1;
    const int bottom = rect.y() + rect.height() - 1;
    std::vector<QPoint> points;
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            points.emplace_back(x, y);
    };
    for (int x = rect.x(); x <= right; ++x) {
        dot(x, rect.y());
        // A rect one row high would otherwise dot that row twice, and the second XOR would cancel
        // the first.
        if (bottom != rect.y())
            dot(x, bottom);
    }
    // The side columns skip the corner rows, which the loops above have already dotted.
    for (int y = rect.y() + 1; y < bottom; ++y) {
        dot(rect.x(), y);
        if (right != rect.x())
            dot(right, y);
    }
    painter_.save();
    // XOR with white flips every colour bit, so drawing the same points again restores them. save
    // and restore put the composition mode back.
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.setPen(QPen(Qt::white, 1));
    painter_.drawPoints(points.data(), int(points.size()));
    painter_.restore();
}

int GdiCanvas::TextWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text);
}

// Every string gets the font's full line height, whatever its characters, so cells line up.
int GdiCanvas::TextHeight(const QString&) const {
    return metrics_.height();
}

void GdiCanvas::TextOut(int x, int y, const QString& text) {
    if (escapement_ == 0) {
        DrawTextCell(x, y, text);
        return;
    }
    painter_.save();
    painter_.translate(x, y);
    // Rotation is applied after the translation, so the text turns about its cell's top-left
    // corner. The angle is negated because positive Qt angles turn clockwise on a y-down device.
    painter_.rotate(-escapement_ / 10.0);
    DrawTextCell(0, 0, text);
    painter_.restore();
}

void GdiCanvas::TextOut(int x, int y, const QString& text, const QRect& clip) {
    painter_.save();
    // The clip is intersected with any clip already set, so it can only narrow. restore drops it
    // again afterwards.
    painter_.setClipRect(clip, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    TextOut(x, y, text);
    painter_.restore();
}

void GdiCanvas::DrawTextCell(int x, int y, const QString& text) {
    if (!brushClear_)
        painter_.fillRect(QRect(x, y, TextWidth(text), TextHeight(text)), brushColor_.ToQColor());
    painter_.setPen(fontColor_.ToQColor());
    // drawText places text by its baseline, so adding the ascent puts the top of the cell at y.
    // The background fill above uses the unturned cell size in the turned coordinates.
    painter_.drawText(QPoint(x, y + metrics_.ascent()), text);
}

QPainterPath GdiCanvas::TextPath(int x, int y, const QString& text) const {
    QPainterPath path;
    // The path is built at the origin with the same baseline offset as DrawTextCell. The transform
    // then applies the same translation and rotation as TextOut, so the outline matches the drawn
    // text.
    path.addText(QPointF(0, metrics_.ascent()), font_, text);
    QTransform placement;
    placement.translate(x, y);
    placement.rotate(-escapement_ / 10.0);
    return placement.map(path);
}

void GdiCanvas::StrokePath(const QPainterPath& path) {
    // Paths are always stroked by Qt, even at width 1, so PlainLine's end-pixel rule does not
    // apply here.
    painter_.strokePath(path,
                        QPen(penColor_.ToQColor(), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void GdiCanvas::SetClipRect(const QRect& rect) {
    painter_.setClipRect(rect);
}

void GdiCanvas::SetClipPath(const QPainterPath& path) {
    painter_.setClipPath(path);
}

void GdiCanvas::ClearClip() {
    painter_.setClipping(false);
}

void GdiCanvas::Draw(int x, int y, const QImage& source, const QRect& sourceRect) {
    const QPainter::CompositionMode mode = painter_.compositionMode();
    // Source mode copies the pixels, alpha included, instead of blending them. The previous mode
    // is restored afterwards. A null sourceRect means the whole source.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(x, y), source, sourceRect.isNull() ? source.rect() : sourceRect);
    painter_.setCompositionMode(mode);
}

void GdiCanvas::DrawKeyed(int x, int y, const QImage& source, QRgb key, const QRect& sourceRect) {
    // This uses the painter's current composition mode, normally source-over, so the pixels keyed
    // out to full transparency leave the destination unchanged.
    painter_.drawImage(QPoint(x, y), KeyedOut(source, key, sourceRect));
}

QImage KeyedOut(const QImage& source, QRgb key, const QRect& sourceRect) {
    // The copy is converted to ARGB32 so that alpha can be written. The source itself is not
    // modified.
    QImage part =
        source.copy(sourceRect.isNull() ? source.rect() : sourceRect).convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < part.height(); ++row) {
        QRgb* pixels = reinterpret_cast<QRgb*>(part.scanLine(row));
        for (int column = 0; column < part.width(); ++column)
            if ((pixels[column] & RGB_MASK) == (key & RGB_MASK))
                pixels[column] = 0;
    }
    return part;
}
