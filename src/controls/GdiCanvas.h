#pragma once

#include "Color.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <initializer_list>

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double value);

// The rectangle between the given edges, right and bottom exclusive: right - left by bottom - top pixels.
inline QRect RectFromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// A copy of `source` (its `sourceRect`, all of it by default) in which the pixels of colour `key` (alpha
// ignored) are fully transparent.
QImage KeyedOut(const QImage& source, QRgb key, const QRect& sourceRect = QRect());

// Whether a font counts as TrueType (its text has outlines for paths and turning). Every installed family
// is scalable here, so the rule goes by the requested family: the bitmap and vector families of the
// original desktop ("MS Sans Serif", "MS Serif", "System", "Small Fonts", "Courier", "Fixedsys",
// "Terminal", "Modern", "Roman", "Script") are not; every other family is.
bool IsTrueTypeFont(const QFont& font);

// Drawing on an image with the semantics the controls' drawing algorithms are written in:
// - a one-pixel line covers its start pixel and leaves out its end pixel; a wider pen strokes the whole
//   line, centred on the pixels, with round ends;
// - a rectangle or ellipse given as RectFromEdges(left, top, right, bottom) covers exactly
//   right - left by bottom - top pixels;
// - text is placed by the top-left corner of its cell and drawn without antialiasing; with a solid brush
//   its cell is first filled with the brush colour (opaque background), with a clear brush it is not;
// - a font escapement turns text counter-clockwise about that corner.
// Each canvas keeps its own brush, pen and font; nothing carries over from an earlier paint.
class GdiCanvas {
public:
    // Paints on `image` until the canvas is destroyed.
    explicit GdiCanvas(QImage& image);
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    QPainter& Painter() { return painter_; }

    // Solid brush (the default, white).
    void SetBrush(TColor color);
    // Clear brush: FillRect(rect) and Ellipse leave the inside, text leaves its background.
    void SetBrushClear();
    TColor BrushColor() const { return brushColor_; }
    bool BrushIsClear() const { return brushClear_; }

    // Pen of lines, outlines and paths (the default: black, one pixel).
    void SetPen(TColor color, int width = 1);

    // The font, its colour and its escapement in tenths of a degree, counter-clockwise.
    void SetFont(const QFont& font, TColor color, int escapement = 0);
    const QFont& Font() const { return font_; }
    TColor FontColor() const { return fontColor_; }

    void FillRect(const QRect& rect); // in the brush colour
    void FillRect(const QRect& rect, TColor color);
    // The one-pixel border just inside rect, in the pen colour.
    void Outline(const QRect& rect);
    // MoveTo(x1, y1) then LineTo(x2, y2).
    void Line(int x1, int y1, int x2, int y2);
    // Lines from each point to the next, each leaving out its end pixel when one pixel wide.
    void Polyline(std::initializer_list<QPoint> points);
    void Pixel(int x, int y, TColor color);
    // Outline in the pen colour, inside in the brush colour.
    void Ellipse(const QRect& rect);
    // The dotted focus mark on the border just inside rect: every other pixel inverted, so a second call
    // removes it.
    void FocusRect(const QRect& rect);

    // Width and height of the text's cell in the current font (unturned).
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void TextOut(int x, int y, const QString& text);
    // The same, with everything outside `clip` (the filled cell included) left alone.
    void TextOut(int x, int y, const QString& text, const QRect& clip);
    // The outline of the text as TextOut would place it.
    QPainterPath TextPath(int x, int y, const QString& text) const;
    // Strokes the path with the pen.
    void StrokePath(const QPainterPath& path);

    // Clipping for what follows; ClearClip removes it.
    void SetClipRect(const QRect& rect);
    void SetClipPath(const QPainterPath& path);
    void ClearClip();

    // Copies `source` (its `sourceRect`, all of it by default) to (x, y), replacing what is there.
    void Draw(int x, int y, const QImage& source, const QRect& sourceRect = QRect());
    // The same, leaving out the pixels whose colour is `key` (alpha ignored).
    void DrawKeyed(int x, int y, const QImage& source, QRgb key, const QRect& sourceRect = QRect());

private:
    void PlainLine(int x1, int y1, int x2, int y2);
    void DrawTextCell(int x, int y, const QString& text);

    QPainter painter_;
    TColor brushColor_ = clWhite;
    bool brushClear_ = false;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    QFont font_;
    TColor fontColor_ = clBlack;
    int escapement_ = 0;
    QFontMetrics metrics_;
};
