/*
 * Draws a group box: a plain or etched frame with a caption set into its line at the top, bottom,
 * left or right, optionally with a shadow. Geometry works out the frame, the caption's clip, the
 * text and shadow origins, and the escapement for side captions. It bases these on the font,
 * caption, shadow settings and size. Compose draws the frame, then the caption. The filled text
 * cells cut the caption's gap into the frame line.
 */
#include "DxfGroupBox.h"

#include "GdiCanvas.h"

TdxfGroupBox::TdxfGroupBox(QWidget* parent) : TdxfControl(parent) {
    setParentColor(true);
}

void TdxfGroupBox::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TdxfGroupBox::setCtl3D(bool ctl3D) {
    ctl3D_ = ctl3D;
    update();
}

void TdxfGroupBox::setAlignment(TdxfGBAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TdxfGroupBox::setShadowColor(TColor color) {
    if (color == shadowColor_)
        return;
    shadowColor_ = color;
    update();
}

void TdxfGroupBox::setShadowSize(int size) {
    if (size == shadowSize_)
        return;
    shadowSize_ = size;
    update();
}

void TdxfGroupBox::setShadowPos(TdxfShadowPos position) {
    if (position == shadowPos_)
        return;
    shadowPos_ = position;
    update();
}

TdxfGroupBox::CaptionGeometry TdxfGroupBox::Geometry() const {
    // Measuring needs a canvas; a 1x1 scratch image serves when none is being drawn on.
    QImage scratch(1, 1, QImage::Format_RGB32);
    GdiCanvas canvas(scratch);
    return Geometry(canvas);
}

TdxfGroupBox::CaptionGeometry TdxfGroupBox::Geometry(GdiCanvas& canvas) const {
    CaptionGeometry geometry;
    geometry.font = font();
    canvas.SetFont(geometry.font, FontColor());
    // Horizontal captions are measured one '0' high.
    int textHeight = canvas.TextHeight(QStringLiteral("0"));
    int textWidth = canvas.TextWidth(caption_);
    // Relies on every side alignment following the top and bottom ones in the enum.
    const bool onSide = alignment_ >= alLeftTop;
    if (onSide && !IsTrueTypeFont(geometry.font)) {
        // Only outline fonts turn.
        geometry.font.setFamily(QStringLiteral("Arial"));
        // The turned caption's height is then measured on 'Wg'.
        canvas.SetFont(geometry.font, FontColor());
        textHeight = canvas.TextHeight(QStringLiteral("Wg"));
        textWidth = canvas.TextWidth(caption_);
    }

    int shadowX = 0, shadowY = 0;
    if (shadowSize_ > 0) {
        // Corner positions shift both ways, spTop and spBottom only vertically, spLeft and spRight
        // only horizontally. Example: size 2 at spBottomRight gives shadowX = shadowY = 2.
        const bool horizontal = shadowPos_ != spTop && shadowPos_ != spBottom;
        const bool vertical = shadowPos_ != spLeft && shadowPos_ != spRight;
        shadowX = horizontal ? shadowSize_ : 0;
        shadowY = vertical ? shadowSize_ : 0;
    }
    // The caption box grows by the shadow offset so both copies fit in the clip.
    textWidth += shadowX;
    textHeight += shadowY;

    const int w = width(), h = height();
    const int line = textHeight / 2 - 1;
    // middleY uses textWidth because side captions run along the height. Example: h 200 and a
    // caption 60 long give middleY 70.
    const int centreX = (w - textWidth) / 2, middleY = (h - textWidth) / 2;
    // Origins for a caption of thickness textHeight lying against the bottom or the right edge.
    const int top = h - textHeight, right = w - textHeight;
    int x = 0, y = 0;
    switch (alignment_) {
    case alTopLeft:
    case alTopCenter:
    case alTopRight:
        geometry.frame = RectFromEdges(0, line, w, h);
        // Top and bottom captions sit 8 pixels in from a corner, or are centred.
        x = alignment_ == alTopLeft ? 8 : alignment_ == alTopCenter ? centreX : w - textWidth - 8;
        geometry.clip = QRect(x, 0, textWidth, textHeight);
        break;
    case alBottomLeft:
    case alBottomCenter:
    case alBottomRight:
        geometry.frame = RectFromEdges(0, 0, w, h - line);
        x = alignment_ == alBottomLeft ? 8 : alignment_ == alBottomCenter ? centreX : w - textWidth - 8;
        y = top;
        geometry.clip = QRect(x, y, textWidth, textHeight);
        break;
    case alLeftTop:
    case alLeftCenter:
    case alLeftBottom: {
        geometry.frame = RectFromEdges(line, 0, w, h);
        const int clipTop = alignment_ == alLeftTop      ? 8
                            : alignment_ == alLeftCenter ? middleY
                                                         : h - textWidth - 8;
        geometry.clip = QRect(0, clipTop, textHeight, textWidth);
        // At 900 the text runs upward with its cell to the right of x = 0, so its origin is at the
        // clip's bottom, clipTop + textWidth.
        y = clipTop + textWidth;
        geometry.escapement = 900;
        break;
    }
    case alRightTop:
    case alRightCenter:
    case alRightBottom: {
        geometry.frame = RectFromEdges(0, 0, w - line, h);
        const int clipTop = alignment_ == alRightTop      ? 8
                            : alignment_ == alRightCenter ? middleY
                                                          : h - textWidth - 8;
        geometry.clip = QRect(right, clipTop, textHeight, textWidth);
        // At 2700 the text runs downward from clipTop with its cell extending leftwards from x =
        // w.
        x = w;
        y = clipTop;
        geometry.escapement = 2700;
        break;
    }
    }

    geometry.shadowed = shadowSize_ > 0;
    geometry.shadow = geometry.text = QPoint(x, y);
    if (geometry.shadowed) {
        const QPoint dx(shadowX, 0), dy(0, shadowY);
        // Text and shadow are offset against each other so the shadow lies towards shadowPos.
        // Example: spTopLeft moves the text down-right and leaves the shadow above-left of it.
        switch (shadowPos_) {
        case spTopLeft:
            geometry.text += dx + dy;
            break;
        case spTop:
            geometry.text += dy;
            break;
        case spTopRight:
            geometry.shadow += dx;
            geometry.text += dy;
            break;
        case spRight:
            geometry.shadow += dx;
            break;
        case spBottomRight:
        case spBottom:
            geometry.shadow += dx + dy;
            break;
        case spBottomLeft:
            geometry.shadow += dy;
            geometry.text += dx;
            break;
        case spLeft:
            geometry.text += dx;
            break;
        }
    }
    return geometry;
}

void TdxfGroupBox::Compose(GdiCanvas& canvas) {
    canvas.FillRect(rect(), Color());
    const CaptionGeometry geometry = Geometry(canvas);
    const QRect& frame = geometry.frame;
    // Exclusive right and bottom edges, from which the two etched outlines are offset one pixel
    // apart.
    const int right = frame.x() + frame.width(), bottom = frame.y() + frame.height();
    if (ctl3D_) {
        // Etched look: a highlight outline one pixel down-right, under a shadow outline.
        canvas.SetPen(clBtnHighlight);
        canvas.Outline(RectFromEdges(frame.left() + 1, frame.top() + 1, right, bottom));
        canvas.SetPen(clBtnShadow);
        canvas.Outline(RectFromEdges(frame.left(), frame.top(), right - 1, bottom - 1));
    } else {
        canvas.SetPen(clWindowFrame);
        canvas.Outline(frame);
    }
    if (caption_.isEmpty())
        return;

    // With a solid brush the text cells are filled, which cuts the caption's gap into the frame line.
    canvas.SetBrush(Color());
    if (!geometry.shadowed) {
        canvas.SetFont(geometry.font, FontColor(), geometry.escapement);
        canvas.TextOut(geometry.text.x(), geometry.text.y(), caption_, geometry.clip);
        return;
    }
    canvas.SetFont(geometry.font, shadowColor_, geometry.escapement);
    // The shadow goes first with the solid brush, cutting the gap. The text then uses a clear
    // brush so its cells do not erase the shadow.
    canvas.TextOut(geometry.shadow.x(), geometry.shadow.y(), caption_, geometry.clip);
    canvas.SetFont(geometry.font, FontColor(), geometry.escapement);
    canvas.SetBrushClear();
    canvas.TextOut(geometry.text.x(), geometry.text.y(), caption_, geometry.clip);
    canvas.SetBrush(Color());
}
