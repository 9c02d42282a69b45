#pragma once

#include "DxfControl.h"

#include <QImage>
#include <QString>

// The glyph strip of the image check boxes: one row of square cells, four per look (unchecked, checked,
// unchecked disabled, checked disabled), on a background keyed out by each cell's bottom-left pixel.
// Loaded once from the resource ":/CHECKBOX"; empty when that fails.
namespace CheckBoxStrip {

constexpr int StatesPerLook = 4;

const QImage& Image();
// Puts another strip (an empty one included) in place of the loaded one, for every box.
void Replace(const QImage& strip);
// The number of looks: width div (4 x height); 0 for an empty strip.
int LookCount();

} // namespace CheckBoxStrip

// A check box that draws its box as a picture: a look of CheckBoxStrip chosen by Style, or the user's two
// pictures. Boxes and colour buttons on one parent with the same positive GroupIndex form a radio group.
class TdxfCheckBox : public TdxfControl {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(TdxfCBAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QImage GlyphChecked READ GlyphChecked WRITE setGlyphChecked)
    Q_PROPERTY(QImage GlyphUnChecked READ GlyphUnChecked WRITE setGlyphUnChecked)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    // taLeftJustify: caption at the left, picture at the right edge; taRightJustify: the other way round.
    enum TdxfCBAlignment { taLeftJustify, taRightJustify };
    Q_ENUM(TdxfCBAlignment)

    explicit TdxfCheckBox(QWidget* parent = nullptr);

    bool Checked() const { return checked_; }
    // Refuses, silently, to uncheck a checked box of a group unless the group is positive and allows all up.
    // Checking a box of a positive group unchecks the other members. Never emits OnClick.
    void setChecked(bool checked);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    TdxfCBAlignment Alignment() const { return alignment_; }
    void setAlignment(TdxfCBAlignment alignment);
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
    const QImage& GlyphChecked() const { return glyphChecked_; }
    void setGlyphChecked(const QImage& glyph);
    const QImage& GlyphUnChecked() const { return glyphUnChecked_; }
    void setGlyphUnChecked(const QImage& glyph);
    int Style() const { return style_; }
    // Clamped to 1 .. the strip's number of looks (only raised to 1 while the strip is empty).
    void setStyle(int style);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Toggles through setChecked, emits OnClick (also when the toggle was refused), takes the focus.
    void Click();
    // Fits the size to the picture and the caption.
    void UpdateAutoSize();
    // Where the picture is drawn: centred vertically, at the side Alignment gives it.
    QRect PictureRect() const;

signals:
    void OnClick();
    // Emitted on every key release before the box acts on it; a handler may clear `key` (set it to 0) to
    // keep a released space bar from clicking.
    void OnKeyUp(int& key, Qt::KeyboardModifiers modifiers);

protected:
    void Compose(GdiCanvas& canvas) override;
    void GroupPressed(int groupIndex, QWidget* sender) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The larger of the two pictures' sizes, an empty picture counting as a strip cell.
    QSize PictureSize() const;
    // Fills `target` with the control's colour and draws `sourceRect` of `source` centred in it, the pixels
    // of the source's bottom-left colour left out.
    void DrawGlyph(GdiCanvas& canvas, const QRect& target, const QImage& source,
                   const QRect& sourceRect) const;
    void DrawPicture(GdiCanvas& canvas, const QRect& target) const;
    void DrawCaption(GdiCanvas& canvas, int pictureWidth);

    bool checked_ = false;
    bool autoSize_ = true;
    TdxfCBAlignment alignment_ = taRightJustify;
    int groupIndex_ = 0;
    bool allowAllUp_ = true;
    QImage glyphChecked_;
    QImage glyphUnChecked_;
    int style_ = 1;
    QString caption_;
    // A left press on the box awaits its release.
    bool pressed_ = false;
};
