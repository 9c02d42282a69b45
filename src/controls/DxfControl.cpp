/*
 * Implements the shared base of the controls. Color resolves ParentColor through the parent's
 * Color property. paintEvent has Compose draw into OffscreenBitmap, then copies the result to the
 * widget. event routes GroupPressedEvent to the virtual GroupPressed.
 */
#include "DxfControl.h"

#include "GdiCanvas.h"
#include "GroupPressed.h"
#include "OffscreenBitmap.h"

#include <QPainter>
#include <QVariant>

TdxfControl::TdxfControl(QWidget* parent) : QWidget(parent) {
    RegisterColorConversions();
    // Every paint covers every pixel: no background erase, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TColor TdxfControl::Color() const {
    if (!parentColor_ || !parentWidget())
        return color_;
    const QVariant inherited = parentWidget()->property("Color");
    // A parent without a TColor-typed Color property, such as a plain QWidget, yields clBtnFace.
    return inherited.metaType() == QMetaType::fromType<TColor>() ? inherited.value<TColor>() : clBtnFace;
}

void TdxfControl::setColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    ColorChanged();
    update();
    // Direct children that follow ParentColor repaint to take up the new colour; deeper
    // descendants are not visited.
    for (TdxfControl* child : findChildren<TdxfControl*>(Qt::FindDirectChildrenOnly))
        if (child->ParentColor())
            child->update();
}

void TdxfControl::setParentColor(bool parentColor) {
    if (parentColor == parentColor_)
        return;
    parentColor_ = parentColor;
    update();
}

void TdxfControl::setFontColor(TColor color) {
    fontColor_ = color;
    update();
}

void TdxfControl::GroupPressed(int, QWidget*) {}

void TdxfControl::paintEvent(QPaintEvent*) {
    {
        // The inner block ends the canvas's life before the bitmap is copied out.
        GdiCanvas canvas(OffscreenBitmap::Reserve(size()));
        Compose(canvas);
    }
    QPainter surface(this);
    CopyToSurface(surface);
}

void TdxfControl::CopyToSurface(QPainter& surface) {
    OffscreenBitmap::CopyTo(surface, size());
}

bool TdxfControl::event(QEvent* event) {
    if (event->type() == GroupPressedEvent::EventType()) {
        const auto* pressed = static_cast<GroupPressedEvent*>(event);
        GroupPressed(pressed->GroupIndex(), pressed->Sender());
        // Consumed here, so it never reaches QWidget::event.
        return true;
    }
    return QWidget::event(event);
}
