#pragma once

#include "DxfControl.h"

#include <QFont>
#include <QImage>
#include <QStringList>

// A push button whose face is a shaded ball in its base colour, clipped to an ellipse, with a glyph and
// caption lines over it. While pressed it shows a second face with a sunken dimple and shifts glyph and
// caption by (+1, +1). Buttons and image check boxes on one parent with the same non-zero GroupIndex form
// a group in which at most one is down.
//
// Enabled is the button's own flag, not QWidget's: a disabled button still receives the pointer and
// delivers its mouse signals, but never OnClick, and a press shows no pressed face. Visible likewise keeps
// the widget shown and only empties its elliptical region.
class TdxfColorButton : public TdxfControl {
    Q_OBJECT
    Q_PROPERTY(QStringList Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setCaptionFont)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisibleState)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledState)
    Q_PROPERTY(QImage Glyph READ Glyph WRITE setGlyph)
    Q_PROPERTY(TdxfButtonLayout Layout READ Layout WRITE setGlyphLayout)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool Down READ Down WRITE setDown)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE setAllowAllUp)
    // Run-time state, not stored in layouts: for previews and for rendering a given look.
    Q_PROPERTY(bool PressedLook READ PressedLook WRITE setPressedLook DESIGNABLE false STORED false)

public:
    // Where the glyph stands relative to the block of caption lines.
    enum TdxfButtonLayout { dxfGlyphLeft, dxfGlyphRight, dxfGlyphTop, dxfGlyphBottom };
    Q_ENUM(TdxfButtonLayout)

    explicit TdxfColorButton(QWidget* parent = nullptr);

    const QStringList& Caption() const { return caption_; }
    void setCaption(const QStringList& caption);
    // The font of the caption lines only (QWidget's own font is not used).
    const QFont& Font() const { return font_; }
    void setCaptionFont(const QFont& font);
    bool Visible() const { return visible_; }
    void setVisibleState(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabledState(bool enabled);
    const QImage& Glyph() const { return glyph_; }
    void setGlyph(const QImage& glyph);
    TdxfButtonLayout Layout() const { return layout_; }
    void setGlyphLayout(TdxfButtonLayout layout);
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    bool Down() const { return down_; }
    // Always up outside a group; a change of look puts the group's other members up.
    void setDown(bool down);
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }

    // Whether the pressed face shows; previews set it directly.
    bool PressedLook() const { return pressedLook_; }
    void setPressedLook(bool pressedLook);
    const QImage& NormalFace() const { return normalFace_; }
    const QImage& PressedFace() const { return pressedFace_; }

    // Emits OnClick while enabled.
    void Click();

    // One filled ellipse of a face, inscribed in `rect`, in `color` both inside and on its outline.
    struct FaceRing {
        TColor color;
        QRect rect;
    };
    // Three fifths of the colour's brightness, from its low three bytes (a system colour is not resolved).
    static TColor FaceBase(TColor color);
    // The face's ellipses in drawing order: rings of the base colour shrinking towards the upper left while
    // they brighten, and for the pressed face then a dimple converging on the lower right.
    static QList<FaceRing> FaceRings(QSize size, TColor color, bool pressed);
    // Paints one face over the whole image: the base colour, then the rings.
    static void PaintFace(QImage& face, TColor color, bool pressed);

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position,
                     bool doubleClick);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void Compose(GdiCanvas& canvas) override;
    void GroupPressed(int groupIndex, QWidget* sender) override;
    void ColorChanged() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildFaces();
    // The window region: the ellipse inscribed in the bounds grown by a pixel, or nothing when not Visible.
    QRegion Region() const;
    void UpdateRegion();
    void PaintGlyphAndCaption(GdiCanvas& canvas);
    void LeftPress();
    void ApplyReleaseRules();
    void PointerEntered();
    void PointerLeft();
    // Sets the three flags and repaints when the look changed.
    void SetPressState(bool down, bool pressedLook, bool heldDown);
    void NotifyGroup();

    QStringList caption_;
    QFont font_;
    bool visible_ = true;
    bool enabled_ = true;
    QImage glyph_;
    TdxfButtonLayout layout_ = dxfGlyphLeft;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;

    bool pressedLook_ = false;
    // The left button went down here while enabled and up, and has not been released yet.
    bool heldDown_ = false;
    bool mouseInside_ = false;
    // A left press (or double click) here awaits its release, which clicks when it lies inside.
    bool clickPending_ = false;
    QImage normalFace_;
    QImage pressedFace_;
};
