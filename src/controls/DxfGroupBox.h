#pragma once

#include "DxfControl.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

// A container with an etched frame and its caption set into the frame line at one of twelve places (the
// side ones turned), optionally with a shadow copy of the caption. A disabled box looks the same.
class TdxfGroupBox : public TdxfControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE setCtl3D)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(TdxfGBAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowSize READ ShadowSize WRITE setShadowSize)
    Q_PROPERTY(TdxfShadowPos ShadowPos READ ShadowPos WRITE setShadowPos)

public:
    // The caption's place: three along each side, the side captions turned (left ones run upwards).
    enum TdxfGBAlignment {
        alTopLeft,
        alTopCenter,
        alTopRight,
        alBottomLeft,
        alBottomCenter,
        alBottomRight,
        alLeftTop,
        alLeftCenter,
        alLeftBottom,
        alRightTop,
        alRightCenter,
        alRightBottom
    };
    Q_ENUM(TdxfGBAlignment)
    // Where the shadow lies relative to the caption text.
    enum TdxfShadowPos {
        spTopLeft,
        spTop,
        spTopRight,
        spRight,
        spBottomRight,
        spBottom,
        spBottomLeft,
        spLeft
    };
    Q_ENUM(TdxfShadowPos)

    // Where frame and caption go for the current size, font, caption and settings.
    struct CaptionGeometry {
        QFont font;         // the caption's font: Arial in place of a non-TrueType font on a side
        int escapement = 0; // turn in tenths of a degree, counter-clockwise
        QRect frame;        // the frame's outer rectangle
        QRect clip;         // the caption is drawn inside this only
        QPoint shadow;      // the shadow copy's origin (with a shadow)
        QPoint text;        // the caption's origin
        bool shadowed = false;
    };

    explicit TdxfGroupBox(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Ctl3D() const { return ctl3D_; }
    void setCtl3D(bool ctl3D);
    TdxfGBAlignment Alignment() const { return alignment_; }
    void setAlignment(TdxfGBAlignment alignment);
    TColor ShadowColor() const { return shadowColor_; }
    void setShadowColor(TColor color);
    int ShadowSize() const { return shadowSize_; }
    // 0 or less: no shadow.
    void setShadowSize(int size);
    TdxfShadowPos ShadowPos() const { return shadowPos_; }
    void setShadowPos(TdxfShadowPos position);

    CaptionGeometry Geometry() const;

protected:
    void Compose(GdiCanvas& canvas) override;

private:
    CaptionGeometry Geometry(GdiCanvas& canvas) const;

    QString caption_;
    bool ctl3D_ = true;
    TdxfGBAlignment alignment_ = alTopLeft;
    TColor shadowColor_ = clGray;
    int shadowSize_ = 0;
    TdxfShadowPos shadowPos_ = spBottomRight;
};
