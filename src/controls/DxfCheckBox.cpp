/*
 * Implements the image check box. The glyph strip is shared by every box and loaded lazily into a
 * function-local static, which Replace can overwrite. Each box draws either its own picture or the
 * strip cell chosen by Style and by its checked and enabled state. Compose fills the background,
 * draws the picture at the side Alignment gives it, then draws the caption and the focus
 * rectangle. A left press and release inside, a double click, or a released space bar all go
 * through Click. Click toggles through setChecked, which applies the group rules and sends
 * GroupPressed so the other members uncheck.
 */
#include "DxfCheckBox.h"

#include "GdiCanvas.h"
#include "GroupPressed.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Loaded on the first call only; a failed load leaves a null image, which LookCount reports as
// zero looks.
QImage& SharedStrip() {
    static QImage strip(QStringLiteral(":/CHECKBOX"));
    return strip;
}

} // namespace

namespace CheckBoxStrip {

const QImage& Image() {
    return SharedStrip();
}

void Replace(const QImage& strip) {
    SharedStrip() = strip;
}

int LookCount() {
    const QImage& strip = Image();
    // Example: a strip 16 high and 192 wide holds 192 / (4 x 16) = 3 looks; the height test avoids
    // a division by zero.
    return strip.height() > 0 ? strip.width() / (StatesPerLook * strip.height()) : 0;
}

} // namespace CheckBoxStrip

TdxfCheckBox::TdxfCheckBox(QWidget* parent) : TdxfControl(parent) {
    setParentColor(true);
    // Reached by Tab; the pointer gives the focus only through Click, on a release inside.
    setFocusPolicy(Qt::TabFocus);
    resize(100, 17);
}

void TdxfCheckBox::setChecked(bool checked) {
    if (checked == checked_)
        return;
    // Reaching here with checked_ set means unchecking. In a negative group that is always
    // refused, and in a positive group it is refused unless AllowAllUp. Outside a group (index 0)
    // it goes through.
    const bool uncheckingRefused = groupIndex_ != 0 && checked_ && !(groupIndex_ > 0 && allowAllUp_);
    if (uncheckingRefused)
        return;
    checked_ = checked;
    update();
    // Only a positive group clears its other members; a box with a negative index never sends.
    if (groupIndex_ > 0 && checked_)
        SendGroupPressed(*this, groupIndex_);
}

void TdxfCheckBox::setAutoSize(bool autoSize) {
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    if (autoSize_)
        UpdateAutoSize();
}

void TdxfCheckBox::setAlignment(TdxfCBAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TdxfCheckBox::setGlyphChecked(const QImage& glyph) {
    glyphChecked_ = glyph;
    if (autoSize_)
        UpdateAutoSize();
    update();
}

void TdxfCheckBox::setGlyphUnChecked(const QImage& glyph) {
    glyphUnChecked_ = glyph;
    if (autoSize_)
        UpdateAutoSize();
    update();
}

void TdxfCheckBox::setStyle(int style) {
    // Example: with a 3-look strip, 0 becomes 1 and 5 becomes 3; with an empty strip, 5 stays 5.
    style_ = std::max(style, 1);
    const int looks = CheckBoxStrip::LookCount();
    if (looks > 0 && looks < style_)
        style_ = looks;
    update();
}

void TdxfCheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    if (autoSize_)
        UpdateAutoSize();
    update();
}

void TdxfCheckBox::Click() {
    setChecked(!checked_);
    emit OnClick();
    setFocus(Qt::MouseFocusReason);
}

QSize TdxfCheckBox::PictureSize() const {
    const int side = CheckBoxStrip::Image().height();
    const QSize cell(side, side);
    const QSize checked = glyphChecked_.isNull() ? cell : glyphChecked_.size();
    const QSize unchecked = glyphUnChecked_.isNull() ? cell : glyphUnChecked_.size();
    return checked.expandedTo(unchecked);
}

void TdxfCheckBox::UpdateAutoSize() {
    // The 1x1 image only gives a canvas to measure text on; nothing drawn on it is kept.
    QImage scratch(1, 1, QImage::Format_RGB32);
    GdiCanvas canvas(scratch);
    canvas.SetFont(font(), FontColor());
    const QSize picture = PictureSize();
    resize(canvas.TextWidth(caption_) + picture.width() + 4,
           std::max(picture.height(), canvas.TextHeight(QStringLiteral("Wg")) + 2));
}

QRect TdxfCheckBox::PictureRect() const {
    const QSize picture = PictureSize();
    const int top = (height() - picture.height()) / 2;
    // taRightJustify puts the picture at the left edge, so the caption reads to its right.
    const int left = alignment_ == taRightJustify ? 0 : width() - picture.width();
    return QRect(QPoint(left, top), picture);
}

void TdxfCheckBox::Compose(GdiCanvas& canvas) {
    canvas.SetBrush(Color());
    canvas.FillRect(rect());
    DrawPicture(canvas, PictureRect());
    DrawCaption(canvas, PictureSize().width());
}

void TdxfCheckBox::DrawPicture(GdiCanvas& canvas, const QRect& target) const {
    const QImage& userPicture = checked_ ? glyphChecked_ : glyphUnChecked_;
    if (!userPicture.isNull()) {
        DrawGlyph(canvas, target, userPicture, userPicture.rect());
        return;
    }
    const QImage& strip = CheckBoxStrip::Image();
    const int side = strip.height();
    // Index within a look: 0 unchecked, 1 checked, plus 2 when disabled, in the strip's cell
    // order.
    const int state = (checked_ ? 1 : 0) + (isEnabled() ? 0 : 2);
    // Example: side 13, Style 2, checked and disabled gives x = 13 * (1 * 4 + 3) = 91.
    const QRect cell(side * ((style_ - 1) * CheckBoxStrip::StatesPerLook + state), 0, side, side);
    // An empty strip, or a Style beyond the strip's looks, yields no drawable cell, so only the
    // background filled by Compose shows.
    if (!strip.isNull() && strip.rect().contains(cell))
        DrawGlyph(canvas, target, strip, cell);
}

void TdxfCheckBox::DrawGlyph(GdiCanvas& canvas, const QRect& target, const QImage& source,
                             const QRect& sourceRect) const {
    // The cell's own bottom-left pixel, not the whole image's, gives the key colour.
    const QRgb transparent = source.pixel(sourceRect.left(), sourceRect.bottom());
    const int left = target.left() + (target.width() - sourceRect.width()) / 2;
    const int top = target.top() + (target.height() - sourceRect.height()) / 2;
    canvas.FillRect(target);
    // A picture larger than the target gets a negative offset above; the clip crops it to the
    // target.
    canvas.SetClipRect(target);
    canvas.DrawKeyed(left, top, source, transparent, sourceRect);
    canvas.ClearClip();
}

void TdxfCheckBox::DrawCaption(GdiCanvas& canvas, int pictureWidth) {
    canvas.SetFont(font(), FontColor());
    const int textHeight = canvas.TextHeight(caption_);
    const int textWidth = canvas.TextWidth(caption_);
    const int middle = (height() - textHeight) / 2;
    // The frame leaves one or two pixels around the text so the focus rectangle clears it. With
    // taRightJustify it starts 2 pixels after the picture.
    QRect frame = alignment_ == taRightJustify
                      ? RectFromEdges(pictureWidth + 2, middle - 1, pictureWidth + textWidth + 6,
                                      middle + textHeight + 1)
                      : RectFromEdges(0, middle - 2, textWidth + 2, middle + textHeight + 2);
    frame.setTop(std::max(frame.top(), 0));
    // Clamped to the control, and with the picture on the right it stops 2 pixels short of the
    // picture.
    frame.setRight(
        std::min(frame.right(), (alignment_ == taRightJustify ? width() : width() - pictureWidth - 2) - 1));
    frame.setBottom(std::min(frame.bottom(), height() - 1));

    const QRect text = frame.adjusted(1, 1, -1, -1);
    canvas.SetBrushClear();
    // A caption squeezed to nothing by the clamping is skipped, but the focus rectangle below is
    // still drawn.
    if (text.width() > 0 && text.height() > 0) {
        if (isEnabled()) {
            canvas.TextOut(text.left(), text.top(), caption_, text);
        } else {
            canvas.SetFont(font(), clWhite);
            canvas.TextOut(text.left() + 1, text.top() + 1, caption_, text);
            canvas.SetFont(font(), TColor::FromRgb(128, 128, 128));
            canvas.TextOut(text.left(), text.top(), caption_, text);
        }
    }
    canvas.SetBrush(Color());
    if (hasFocus() && !caption_.isEmpty())
        canvas.FocusRect(frame);
}

void TdxfCheckBox::GroupPressed(int groupIndex, QWidget* sender) {
    // Only a checked member of the same group, other than the sender, clears itself. Setting
    // checked_ directly bypasses the refusal rule and sends nothing on.
    if (groupIndex != groupIndex_ || sender == this || !checked_)
        return;
    checked_ = false;
    update();
}

void TdxfCheckBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TdxfCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    // After a double click the flag is already clear, so that release does nothing.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // Dragging out before releasing cancels the click.
    if (rect().contains(event->position().toPoint()))
        Click();
}

void TdxfCheckBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double click stands for the second press: it clicks at once, and its release does not.
    if (event->button() == Qt::LeftButton)
        Click();
}

void TdxfCheckBox::keyReleaseEvent(QKeyEvent* event) {
    // Held keys repeat as release and press pairs; only the real release counts.
    if (event->isAutoRepeat())
        return;
    int key = event->key();
    // key is a local that handlers may change by reference; it is read again below.
    emit OnKeyUp(key, event->modifiers());
    if (key == Qt::Key_Space)
        Click();
}

void TdxfCheckBox::focusInEvent(QFocusEvent* event) {
    // Repaints so the focus rectangle around the caption appears or goes.
    update();
    TdxfControl::focusInEvent(event);
}

void TdxfCheckBox::focusOutEvent(QFocusEvent* event) {
    update();
    TdxfControl::focusOutEvent(event);
}

void TdxfCheckBox::changeEvent(QEvent* event) {
    TdxfControl::changeEvent(event);
    // A font change resizes an auto-sized box before the repaint; an enabled change switches the
    // strip cell and the caption embossing.
    if (event->type() == QEvent::FontChange && autoSize_)
        UpdateAutoSize();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
}
