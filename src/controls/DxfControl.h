#pragma once

#include "Color.h"

#include <QWidget>

class GdiCanvas;
class QPainter;

// What every control of the set shares: its colour (its own, or its parent's with ParentColor), the
// colour of its font, painting through OffscreenBitmap, and the GroupPressed notification.
// The font itself is QWidget's `font`, inherited from the parent unless set.
class TdxfControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE setParentColor)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE setFontColor)

public:
    explicit TdxfControl(QWidget* parent = nullptr);

    // With ParentColor, the parent's `Color` property (clBtnFace when the parent has none); else the
    // control's own colour. May be a system colour code.
    TColor Color() const;
    // Stores the control's own colour and clears ParentColor.
    void setColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void setParentColor(bool parentColor);
    TColor FontColor() const { return fontColor_; }
    void setFontColor(TColor color);

protected:
    // Composes the control's whole picture. The canvas paints on OffscreenBitmap, grown to the control's
    // size; paintEvent copies the result to the surface in one step.
    virtual void Compose(GdiCanvas& canvas) = 0;
    // GroupPressed sent to this control (see SendGroupPressed); ignored unless overridden.
    virtual void GroupPressed(int groupIndex, QWidget* sender);
    // Called after setColor has stored a colour, for controls that prepare pictures from it.
    virtual void ColorChanged() {}
    // Copies the composed picture from OffscreenBitmap to the surface; a control with see-through pixels
    // overrides it.
    virtual void CopyToSurface(QPainter& surface);

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TColor fontColor_ = clWindowText;
};
