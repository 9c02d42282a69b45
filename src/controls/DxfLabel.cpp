/*
 * Draws a TdxfLabel into its offscreen bitmap and keeps the settings of its Tdxf3DEffect. Compose
 * fills the bitmap with the label colour and draws the effect's offset copies first, deepest
 * first. It then draws the style's layers over them and, with a glyph and a TrueType font, tiles
 * the picture inside the caption's outline. CopyToSurface then copies the bitmap to the widget,
 * keying out the label colour when Transparent. Effect setters repaint the owning label only when
 * a value changes, and a click needs a left press and release both on the label.
 */
#include "DxfLabel.h"

#include "GdiCanvas.h"
#include "OffscreenBitmap.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The font's size in points; a size given in pixels counts at 96 pixels per inch.
int PointSize(const QFont& font) {
    // A pixel-sized font reports a point size of -1, so the pixel size is converted instead: 16
    // pixels give 16 * 72 / 96 = 12 points.
    return font.pointSize() > 0 ? font.pointSize() : int(std::lround(font.pixelSize() * 72.0 / 96.0));
}

} // namespace

// The label becomes the effect's QObject parent, so the effect is deleted with it and label_ stays
// valid for the effect's whole life.
Tdxf3DEffect::Tdxf3DEffect(TdxfLabel& label) : QObject(&label), label_(label) {}

void Tdxf3DEffect::setStyle(TdxfEffectStyle style) {
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void Tdxf3DEffect::setOrientation(TdxfOrientation orientation) {
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    Changed();
}

void Tdxf3DEffect::setDepth(quint16 depth) {
    if (depth == depth_)
        return;
    depth_ = depth;
    Changed();
}

void Tdxf3DEffect::setShadowedColor(TColor color) {
    if (color == shadowedColor_)
        return;
    shadowedColor_ = color;
    Changed();
}

// Each setter compares before storing, so only the settings that differ trigger a repaint.
void Tdxf3DEffect::Assign(const Tdxf3DEffect& other) {
    setStyle(other.Style());
    setOrientation(other.Orientation());
    setDepth(other.Depth());
    setShadowedColor(other.ShadowedColor());
}

QPoint Tdxf3DEffect::UnitOffset(TdxfOrientation orientation) {
    switch (orientation) {
    case dxfLeft:
        return QPoint(-1, 0);
    case dxfRight:
        return QPoint(1, 0);
    case dxfTop:
        return QPoint(0, -1);
    case dxfBottom:
        return QPoint(0, 1);
    case dxfLeftTop:
        return QPoint(-1, -1);
    case dxfLeftBottom:
        return QPoint(-1, 1);
    case dxfRightTop:
        return QPoint(1, -1);
    case dxfRightBottom:
        return QPoint(1, 1);
    }
    // Reached only for a value outside the enumeration; that value gets no offset.
    return QPoint();
}

void Tdxf3DEffect::Changed() {
    label_.update();
}

TdxfLabel::TdxfLabel(QWidget* parent) : TdxfControl(parent), effect3D_(new Tdxf3DEffect(*this)) {
    setParentColor(true);
    // The label starts with the control set's default font and does not follow its parent's.
    QFont ownFont = DefaultLayoutFont();
    ownFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(ownFont);
}

void TdxfLabel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TdxfLabel::setTransparent(bool transparent) {
    transparent_ = transparent;
    // Qt paints what lies beneath only under a widget that does not cover itself.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TdxfLabel::setStyle(TdxfLabelStyle style) {
    style_ = style;
    update();
}

void TdxfLabel::setAngle(int angle) {
    // The font check comes before the range check, so with a non-TrueType font any non-zero value
    // brings up the message, even one that would be out of range.
    if (angle != 0 && !IsTrueTypeFont(font())) {
        QApplication::beep();
        QMessageBox message(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                            QStringLiteral("The Angle property is applicable for the TrueType fonts only"),
                            QMessageBox::Ok, this);
        message.exec();
        return;
    }
    if (angle == angle_ || angle < 0 || angle > 360)
        return;
    angle_ = angle;
    update();
}

void TdxfLabel::setEffect3D(Tdxf3DEffect* effect) {
    // The label keeps its own effect object and only copies the given one's settings; null or its
    // own effect changes nothing.
    if (effect && effect != effect3D_)
        effect3D_->Assign(*effect);
}

void TdxfLabel::setGlyph(const QImage& glyph) {
    glyph_ = glyph;
    update();
}

void TdxfLabel::setPenWidth(int penWidth) {
    if (penWidth == penWidth_)
        return;
    penWidth_ = penWidth;
    // Other styles never use the pen width, so the new value is stored without a repaint.
    if (style_ == dxfOutLine)
        update();
}

QPoint TdxfLabel::TextOrigin(QSize labelSize, QSize textSize, int angle) {
    const double radians = angle * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const int centreX = labelSize.width() / 2, centreY = labelSize.height() / 2;
    // Worked example: label 100x40, text 60x20. At 0 degrees the origin is (50-30, 20-10) = (20,
    // 10). At 90 degrees cos is 0 and sin is 1, giving (50-10, 20+30) = (40, 50), so the
    // upward-running text spans y 50 to -10 around the centre.
    return QPoint(centreX - RoundHalfEven(cosine * textSize.width() / 2.0) -
                      RoundHalfEven(sine * textSize.height() / 2.0),
                  centreY + RoundHalfEven(sine * textSize.width() / 2.0) -
                      RoundHalfEven(cosine * textSize.height() / 2.0));
}

void TdxfLabel::Compose(GdiCanvas& canvas) {
    const bool trueType = IsTrueTypeFont(font());
    const bool glyphFill = trueType && !glyph_.isNull();
    const TColor background = Color().IsSystem() ? clSilver : Color();

    canvas.SetFont(font(), FontColor());
    // The cell is measured with the unturned font, because TextOrigin turns it itself.
    const QSize textSize(canvas.TextWidth(caption_), canvas.TextHeight(caption_));
    // Tenths of a degree for the canvas: 90 gives 900, and 360 folds to 0.
    const int escapement = ((angle_ % 360 + 360) % 360) * 10;
    const QPoint origin = TextOrigin(size(), textSize, angle_);
    canvas.SetFont(font(), FontColor(), escapement);
    const auto textAt = [&](TColor color, QPoint offset) {
        canvas.SetFont(font(), color, escapement);
        canvas.TextOut(origin.x() + offset.x(), origin.y() + offset.y(), caption_);
    };

    // The whole bitmap gets the label colour, and Transparent later keys out exactly this colour.
    canvas.FillRect(OffscreenBitmap::Image().rect(), Color());
    canvas.SetBrushClear();

    const int depth = effect3D_->Depth();
    const QPoint step = Tdxf3DEffect::UnitOffset(effect3D_->Orientation());
    const TColor shadow = effect3D_->ShadowedColor();
    if (depth > 0) {
        switch (effect3D_->Style()) {
        case Tdxf3DEffect::dxfCool:
            textAt(shadow, step * depth);
            break;
        case Tdxf3DEffect::dxfExtrude:
            // Copies are drawn from farthest to nearest, so nearer copies cover farther ones and
            // the face drawn afterwards lies on top.
            for (int k = depth; k >= 1; --k)
                textAt(shadow, step * k);
            break;
        case Tdxf3DEffect::dxfFun:
            for (int k = depth; k >= 1; --k)
                textAt(BlendColor(shadow, background, k - 1, depth), step * k);
            break;
        }
    }

    switch (style_) {
    case dxfNormal:
        // With a glyph fill the face layer is skipped, because the tiled picture takes its place.
        if (!glyphFill)
            textAt(FontColor(), QPoint(0, 0));
        break;
    case dxfRaised:
        textAt(clBtnHighlight, QPoint(0, 0));
        // The extra dark layer two pixels down is drawn only for fonts of 12 points or more.
        if (PointSize(font()) >= 12)
            textAt(clBtnShadow, QPoint(2, 2));
        if (!glyphFill)
            textAt(FontColor(), QPoint(1, 1));
        break;
    case dxfLowered:
        textAt(clBtnHighlight, QPoint(2, 2));
        if (!ParentColor())
            setParentColor(true);
        if (!glyphFill)
            textAt(Color().IsSystem() ? clBtnShadow : BlendColor(Color(), clBlack, 1, 3), QPoint(1, 1));
        break;
    case dxfOutLine:
        if (trueType) {
            canvas.SetPen(FontColor(), penWidth_);
            canvas.StrokePath(canvas.TextPath(origin.x(), origin.y(), caption_));
            // Restores a one-pixel pen after the outline. A non-TrueType font gives no text path,
            // so it falls back to plain text.
            canvas.SetPen(FontColor(), 1);
        } else {
            textAt(FontColor(), QPoint(0, 0));
        }
        break;
    }

    if (glyphFill)
        FillWithGlyph(canvas, style_ == dxfNormal ? origin : origin + QPoint(1, 1));
}

void TdxfLabel::FillWithGlyph(GdiCanvas& canvas, QPoint origin) {
    // An empty picture would make the tiling steps zero and never end, so it is refused here.
    if (glyph_.width() <= 0 || glyph_.height() <= 0)
        return;
    // Clipping to the caption's outline lets whole tiles be drawn from the label's top-left corner
    // while only the letters show them.
    canvas.SetClipPath(canvas.TextPath(origin.x(), origin.y(), caption_));
    for (int x = 0; x < width(); x += glyph_.width())
        for (int y = 0; y < height(); y += glyph_.height())
            canvas.Draw(x, y, glyph_);
    canvas.ClearClip();
}

void TdxfLabel::CopyToSurface(QPainter& surface) {
    if (!transparent_) {
        TdxfControl::CopyToSurface(surface);
        return;
    }
    surface.drawImage(QPoint(0, 0), KeyedOut(OffscreenBitmap::Image(), Color().ToQRgb(), rect()));
}

void TdxfLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TdxfLabel::mouseReleaseEvent(QMouseEvent* event) {
    // std::exchange clears the press on every left release. Qt delivers the release to the pressed
    // widget even outside it, so the position test decides whether it counts as a click.
    if (event->button() == Qt::LeftButton && std::exchange(pressed_, false) &&
        rect().contains(event->position().toPoint()))
        emit OnClick();
}

void TdxfLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // No press is recorded here, so the release that ends a double click emits no second OnClick.
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}
