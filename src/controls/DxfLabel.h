#pragma once

#include "DxfControl.h"

#include <QImage>
#include <QPoint>
#include <QString>

class TdxfLabel;

// The shadow or extrusion of a TdxfLabel: copies of the caption offset Depth pixels in the Orientation's
// direction. Owned by its label; every change repaints the label.
class Tdxf3DEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(TdxfEffectStyle Style READ Style WRITE setStyle)
    Q_PROPERTY(TdxfOrientation Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(quint16 Depth READ Depth WRITE setDepth)
    Q_PROPERTY(TColor ShadowedColor READ ShadowedColor WRITE setShadowedColor)

public:
    // dxfFun: copies fading towards the background; dxfExtrude: Depth copies in the shadow colour;
    // dxfCool: one copy, Depth pixels away.
    enum TdxfEffectStyle { dxfFun, dxfExtrude, dxfCool };
    Q_ENUM(TdxfEffectStyle)
    enum TdxfOrientation {
        dxfLeft,
        dxfRight,
        dxfTop,
        dxfBottom,
        dxfLeftTop,
        dxfLeftBottom,
        dxfRightTop,
        dxfRightBottom
    };
    Q_ENUM(TdxfOrientation)

    explicit Tdxf3DEffect(TdxfLabel& label);

    TdxfEffectStyle Style() const { return style_; }
    void setStyle(TdxfEffectStyle style);
    TdxfOrientation Orientation() const { return orientation_; }
    void setOrientation(TdxfOrientation orientation);
    quint16 Depth() const { return depth_; }
    // 0 switches the effect off.
    void setDepth(quint16 depth);
    TColor ShadowedColor() const { return shadowedColor_; }
    void setShadowedColor(TColor color);

    // Takes over the four settings of `other` (each changed one repaints).
    void Assign(const Tdxf3DEffect& other);
    // The one-pixel step of an orientation, x to the right, y downwards.
    static QPoint UnitOffset(TdxfOrientation orientation);

private:
    void Changed();

    TdxfLabel& label_;
    TdxfEffectStyle style_ = dxfCool;
    TdxfOrientation orientation_ = dxfRightBottom;
    quint16 depth_ = 0;
    TColor shadowedColor_ = clGray;
};

// A one-line label centred in its rectangle, optionally turned by Angle, raised, lowered or outlined, with
// a 3D effect, and with the letters optionally filled by a tiled picture. A disabled label looks the same.
class TdxfLabel : public TdxfControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(TdxfLabelStyle Style READ Style WRITE setStyle)
    Q_PROPERTY(int Angle READ Angle WRITE setAngle)
    Q_PROPERTY(Tdxf3DEffect* Effect3D READ Effect3D WRITE setEffect3D)
    Q_PROPERTY(QImage Glyph READ Glyph WRITE setGlyph)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE setPenWidth)

public:
    enum TdxfLabelStyle { dxfNormal, dxfRaised, dxfLowered, dxfOutLine };
    Q_ENUM(TdxfLabelStyle)

    explicit TdxfLabel(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Transparent() const { return transparent_; }
    // With Transparent, the pixels of the label's colour show what lies beneath.
    void setTransparent(bool transparent);
    TdxfLabelStyle Style() const { return style_; }
    void setStyle(TdxfLabelStyle style);
    int Angle() const { return angle_; }
    // Degrees counter-clockwise, 0 to 360; other values are ignored. A turn needs a TrueType font: with any
    // other font a non-zero angle is refused with a message box.
    void setAngle(int angle);
    Tdxf3DEffect* Effect3D() const { return effect3D_; }
    void setEffect3D(Tdxf3DEffect* effect);
    const QImage& Glyph() const { return glyph_; }
    void setGlyph(const QImage& glyph);
    int PenWidth() const { return penWidth_; }
    // The outline's pen; repaints only an outlined label.
    void setPenWidth(int penWidth);

    // Where the caption's cell is drawn (its top-left corner, before the turn) so that the centre of the
    // turned cell lies on the label's centre; `textSize` is the unturned cell.
    static QPoint TextOrigin(QSize labelSize, QSize textSize, int angle);

signals:
    void OnClick();
    void OnDblClick();

protected:
    void Compose(GdiCanvas& canvas) override;
    void CopyToSurface(QPainter& surface) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FillWithGlyph(GdiCanvas& canvas, QPoint origin);

    QString caption_;
    bool transparent_ = false;
    TdxfLabelStyle style_ = dxfNormal;
    int angle_ = 0;
    Tdxf3DEffect* effect3D_;
    QImage glyph_;
    int penWidth_ = 1;
    // A left press on the label awaits its release.
    bool pressed_ = false;
};
