/*
 * An elliptical colour button whose face is a pair of cached images, rebuilt on each colour change
 * and each resize. Both images are stacks of shrinking ellipses that blend from a darkened version
 * of the colour toward white; the pressed image adds an inner dimple. Compose draws the face for
 * the current look, then places the glyph and caption lines according to the glyph layout. Mouse
 * handlers keep four flags in step: down_ (the latched state within a group), pressedLook_ (what
 * is drawn), heldDown_ and mouseInside_. Buttons that share a non-zero group index release one
 * another through NotifyGroup and GroupPressed. An elliptical mask limits both painting and mouse
 * input.
 */
#include "ColorButton.h"

#include "GdiCanvas.h"
#include "GroupPressed.h"
#include "platform/Fonts.h"

#include <QMouseEvent>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Half the diagonal of a width x height area, rounded down: the number of rings after the first.
int HalfDiagonal(int width, int height) {
    // Example: 100x40 gives half sizes 50 and 20, and sqrt(2900) = 53.85 floors to 53.
    const int halfWidth = width / 2, halfHeight = height / 2;
    return static_cast<int>(std::floor(std::sqrt(double(halfWidth * halfWidth + halfHeight * halfHeight))));
}

// This is ceiling division for a non-negative numerator and a positive denominator, for example
// CeilDiv(7, 2) = 4.
int CeilDiv(int numerator, int denominator) {
    return (numerator + denominator - 1) / denominator;
}

} // namespace

TdxfColorButton::TdxfColorButton(QWidget* parent) : TdxfControl(parent), font_(DefaultLayoutFont()) {
    resize(100, 40);
    // Mouse tracking makes moves arrive without a button held, which mouseMoveEvent needs in order
    // to follow the ellipse's edge.
    setMouseTracking(true);
    setColor(clWhite);
    setVisibleState(true);
}

void TdxfColorButton::setCaption(const QStringList& caption) {
    caption_ = caption;
    update();
}

void TdxfColorButton::setCaptionFont(const QFont& font) {
    font_ = font;
    update();
}

void TdxfColorButton::setVisibleState(bool visible) {
    visible_ = visible;
    UpdateRegion();
    update();
}

void TdxfColorButton::setEnabledState(bool enabled) {
    enabled_ = enabled;
    update();
}

void TdxfColorButton::setGlyph(const QImage& glyph) {
    glyph_ = glyph;
    update();
}

void TdxfColorButton::setGlyphLayout(TdxfButtonLayout layout) {
    if (layout == layout_)
        return;
    layout_ = layout;
    update();
}

void TdxfColorButton::setDown(bool down) {
    // Only a grouped button can latch down; in group 0 the request is forced to up.
    if (groupIndex_ == 0)
        down = false;
    if (down == pressedLook_)
        return;
    pressedLook_ = down;
    down_ = down;
    update();
    if (down)
        NotifyGroup();
}

void TdxfColorButton::setPressedLook(bool pressedLook) {
    pressedLook_ = pressedLook;
    update();
}

void TdxfColorButton::Click() {
    if (enabled_)
        emit OnClick();
}

TColor TdxfColorButton::FaceBase(TColor color) {
    // FromRgb takes the raw low bytes, so a system code is not resolved here. Example: clWhite
    // blended 2/5 of the way to black gives 255 - 102 = 153 per channel.
    return BlendColor(TColor::FromRgb(color.Red(), color.Green(), color.Blue()), clBlack, 2, 5);
}

QList<TdxfColorButton::FaceRing> TdxfColorButton::FaceRings(QSize size, TColor color, bool pressed) {
    const int width = size.width(), height = size.height();
    const TColor base = FaceBase(color);
    const int width10 = width / 10, height10 = height / 10, width5 = width / 5, height5 = height / 5;
    QList<FaceRing> rings;

    // Outer rings shrink from the full widget to a point at (width/5, height/5), leaving the
    // lightest spot at the upper left. Blending uses 6*outer/5 steps, so the last ring stops short
    // of white. For 100x40: 53 rings, 63 steps, and a last red of 153 + 5406/63 = 238.
    const int outer = HalfDiagonal(width, height);
    const int outerSteps = 6 * outer / 5;
    // The outer > 0 test avoids dividing by zero. A widget under 2x2 gets no rings and stays flat.
    for (int i = 0; outer > 0 && i <= outer; ++i) {
        const int left = width5 * i / outer, top = height5 * i / outer;
        rings.append({BlendColor(base, clWhite, i, outerSteps),
                      RectFromEdges(left, top, width - CeilDiv((width - width5) * i, outer),
                                    height - CeilDiv((height - height5) * i, outer))});
        if (pressed && 3 * width10 < left && 3 * height10 < top)
            break;
    }
    if (!pressed)
        return rings;

    // The dimple sits inside a margin of a tenth on each side. Its rings shrink toward 4/5 of that
    // area, which puts the light spot at the lower right. For 100x40 that point is (74, 30).
    const int innerWidth = width - 2 * width10, innerHeight = height - 2 * height10;
    const int innerWidth5 = innerWidth / 5, innerHeight5 = innerHeight / 5;
    const int dimple = HalfDiagonal(innerWidth, innerHeight);
    const int dimpleSteps = 6 * dimple / 5;
    for (int i = 0; dimple > 0 && i <= dimple; ++i)
        rings.append({BlendColor(base, clWhite, i, dimpleSteps),
                      RectFromEdges(width10 + (innerWidth - innerWidth5) * i / dimple,
                                    height10 + (innerHeight - innerHeight5) * i / dimple,
                                    width10 + innerWidth - innerWidth5 * i / dimple,
                                    height10 + innerHeight - innerHeight5 * i / dimple)});
    return rings;
}

void TdxfColorButton::PaintFace(QImage& face, TColor color, bool pressed) {
    if (face.isNull())
        return;
    GdiCanvas canvas(face);
    // The base colour fills the corners outside the ellipses. Each ring is then outlined and
    // filled in its own colour, over the rings before it.
    canvas.FillRect(face.rect(), FaceBase(color));
    for (const FaceRing& ring : FaceRings(face.size(), color, pressed)) {
        canvas.SetPen(ring.color);
        canvas.SetBrush(ring.color);
        canvas.Ellipse(ring.rect);
    }
}

void TdxfColorButton::BuildFaces() {
    // The faces match the widget size, so any resize must rebuild them; resizeEvent does. An empty
    // size clears both faces.
    if (size().isEmpty()) {
        normalFace_ = pressedFace_ = QImage();
        return;
    }
    normalFace_ = QImage(size(), QImage::Format_RGB32);
    PaintFace(normalFace_, Color(), false);
    pressedFace_ = QImage(size(), QImage::Format_RGB32);
    PaintFace(pressedFace_, Color(), true);
}

QRegion TdxfColorButton::Region() const {
    // An empty QRegion would remove the mask and show everything: a region beside the widget hides it.
    return visible_ ? QRegion(QRect(-1, -1, width() + 2, height() + 2), QRegion::Ellipse)
                    : QRegion(QRect(-1, -1, 1, 1));
}

void TdxfColorButton::UpdateRegion() {
    setMask(Region());
    update();
}

void TdxfColorButton::ColorChanged() {
    BuildFaces();
}

void TdxfColorButton::Compose(GdiCanvas& canvas) {
    canvas.Draw(0, 0, pressedLook_ ? pressedFace_ : normalFace_);
    PaintGlyphAndCaption(canvas);
}

void TdxfColorButton::PaintGlyphAndCaption(GdiCanvas& canvas) {
    canvas.SetBrushClear();
    canvas.SetFont(font_, FontColor());
    const int lineHeight = canvas.TextHeight(QStringLiteral("Wg"));
    // The height of "Wg" covers both ascenders and descenders. Every caption line gets this
    // height.
    const int textHeight = int(caption_.size()) * lineHeight;
    int textWidth = 0;
    for (const QString& line : caption_)
        textWidth = std::max(textWidth, canvas.TextWidth(line));
    const int glyphWidth = glyph_.width(), glyphHeight = glyph_.height();
    // The 4-pixel gap applies only when there is both a glyph and text.
    const int gap = glyphWidth > 0 && textWidth > 0 ? 4 : 0;

    int glyphX = 0, glyphY = 0, textX = 0, textY = 0;
    switch (layout_) {
    case dxfGlyphLeft:
        // Example: width 100, glyph 16, text 40 gives glyphX (100 - 16 - 4 - 40) / 2 = 20 and
        // textX 40.
        glyphX = (width() - glyphWidth - gap - textWidth) / 2;
        glyphY = (height() - glyphHeight) / 2;
        textX = glyphX + glyphWidth + gap;
        textY = (height() - textHeight) / 2;
        break;
    case dxfGlyphRight:
        textX = (width() - glyphWidth - gap - textWidth) / 2;
        textY = (height() - textHeight) / 2;
        glyphX = textX + textWidth + gap;
        glyphY = (height() - glyphHeight) / 2;
        break;
    case dxfGlyphTop:
        glyphX = (width() - glyphWidth) / 2;
        glyphY = (height() - glyphHeight - textHeight - gap) / 2;
        textX = (width() - textWidth) / 2;
        textY = glyphY + glyphHeight + gap;
        break;
    case dxfGlyphBottom:
        textX = (width() - textWidth) / 2;
        textY = (height() - glyphHeight - textHeight - gap) / 2;
        glyphX = (width() - glyphWidth) / 2;
        glyphY = textY + textHeight + gap;
        break;
    }
    // The pressed look shifts the contents one pixel down and right, so they appear to sink.
    if (pressedLook_) {
        ++glyphX, ++glyphY;
        ++textX, ++textY;
    }

    if (!glyph_.isNull())
        canvas.DrawKeyed(glyphX, glyphY, glyph_, glyph_.pixel(0, glyphHeight - 1));

    for (int k = 0; k < caption_.size(); ++k) {
        const QString& line = caption_[k];
        const int lineWidth = canvas.TextWidth(line);
        // Lines are left-aligned for a left glyph, right-aligned for a right glyph, and centred
        // otherwise.
        const int indent = layout_ == dxfGlyphLeft    ? 0
                           : layout_ == dxfGlyphRight ? textWidth - lineWidth
                                                      : (textWidth - lineWidth) / 2;
        const int x = textX + indent, y = textY + k * lineHeight;
        if (enabled_) {
            canvas.TextOut(x, y, line);
        } else {
            // Disabled text is drawn engraved: a highlight copy offset by one pixel, then the
            // shadow colour over it.
            canvas.SetFont(font_, clBtnHighlight);
            canvas.TextOut(x + 1, y + 1, line);
            canvas.SetFont(font_, clBtnShadow);
            canvas.TextOut(x, y, line);
        }
    }
}

void TdxfColorButton::SetPressState(bool down, bool pressedLook, bool heldDown) {
    // A repaint happens only when the drawn look changes; changes to down_ or heldDown_ alone do
    // not repaint.
    const bool lookChanged = pressedLook != pressedLook_;
    down_ = down;
    pressedLook_ = pressedLook;
    heldDown_ = heldDown;
    if (lookChanged)
        update();
}

void TdxfColorButton::NotifyGroup() {
    if (groupIndex_ != 0)
        SendGroupPressed(*this, groupIndex_);
}

void TdxfColorButton::GroupPressed(int groupIndex, QWidget* sender) {
    // When another button in the same group is pressed, this one pops up, but only if it currently
    // shows pressed.
    if (groupIndex == groupIndex_ && sender != this && pressedLook_)
        SetPressState(false, false, false);
}

void TdxfColorButton::LeftPress() {
    // A button that is already latched down ignores presses. Otherwise it shows pressed only while
    // the button is held, until the release rules decide.
    if (!enabled_ || down_)
        return;
    pressedLook_ = true;
    heldDown_ = true;
    update();
}

void TdxfColorButton::ApplyReleaseRules() {
    // A release outside the button, or on an ungrouped button, leaves it up. A grouped button that
    // is not down latches and releases the rest of its group. A down one pops up only when
    // allowAllUp_ is set; otherwise it stays down.
    if (groupIndex_ == 0 || !mouseInside_) {
        SetPressState(false, false, false);
    } else if (enabled_ && !down_) {
        SetPressState(true, true, true);
        NotifyGroup();
    } else if (enabled_ && down_ && allowAllUp_) {
        SetPressState(false, false, false);
    }
}

void TdxfColorButton::PointerEntered() {
    mouseInside_ = true;
    // On re-entry the button looks pressed again if it is latched or still held.
    SetPressState(down_, down_ || heldDown_, heldDown_);
}

void TdxfColorButton::PointerLeft() {
    mouseInside_ = false;
    // Leaving pops up a held button. A latched button in a group stays drawn pressed.
    SetPressState(down_, groupIndex_ != 0 && down_, heldDown_);
}

void TdxfColorButton::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // clickPending_ is set before OnMouseDown is emitted, so the click is decided on release
    // whatever the handler does.
    if (event->button() == Qt::LeftButton)
        clickPending_ = true;
    emit OnMouseDown(event->button(), event->modifiers(), position, false);
    if (event->button() == Qt::LeftButton)
        LeftPress();
}

void TdxfColorButton::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        emit OnDblClick();
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint(), true);
    // A left double click stands for the second press: it is handled as a press as well.
    if (left)
        mousePressEvent(event);
}

void TdxfColorButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    // std::exchange clears the flag, so one press yields at most one click. The release test uses
    // the bounding rectangle, not the ellipse.
    if (left && std::exchange(clickPending_, false) && rect().contains(position))
        Click();
    emit OnMouseUp(event->button(), event->modifiers(), position);
    if (left)
        ApplyReleaseRules();
}

void TdxfColorButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    emit OnMouseMove(event->modifiers(), position);
    // While a button is held the pointer stays grabbed here and no enter or leave arrives before the
    // release, so crossing the region's edge is noticed from the moves.
    const bool inside = Region().contains(position);
    if (inside && !mouseInside_)
        PointerEntered();
    else if (!inside && mouseInside_)
        PointerLeft();
}

void TdxfColorButton::enterEvent(QEnterEvent*) {
    PointerEntered();
}

void TdxfColorButton::leaveEvent(QEvent*) {
    PointerLeft();
}

void TdxfColorButton::resizeEvent(QResizeEvent* event) {
    // The base handler runs first. The faces and mask are then rebuilt for the new size.
    TdxfControl::resizeEvent(event);
    BuildFaces();
    UpdateRegion();
}
