#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The render tool's part for TdxfColorButton, TdxfCheckBox, TdxfLabel and TdxfGroupBox: creating them by
// class name, their --state and --set handling, their pictures and their gallery.
namespace RenderControls2 {

// The class names Create knows.
QStringList ClassNames();

// A new control of the class, as its constructor leaves it; nullptr for a class of another part.
QWidget* Create(const QString& className, QWidget* parent = nullptr);

// --state NAME=VALUE: PressedLook=true|false (TdxfColorButton), Enabled=true|false (all four).
// Returns false with `error` set for an unknown state or a value that is not true or false.
bool ApplyState(QWidget& control, const QString& name, const QString& value, QString& error);

// --set NAME=VALUE on a published property. A dotted name reaches an owned settings object
// (Effect3D.Depth=1); a picture property (Glyph, GlyphChecked, GlyphUnChecked) takes a picture file's name;
// the colour button's caption takes its lines separated by "|". Returns false with `error` set when the
// property does not exist, the file does not load or the value does not fit the property.
bool SetProperty(QWidget& control, const QString& name, const QString& value, QString& error);

// The control's picture, over the button face colour where the control leaves pixels out. The colour
// button's picture holds every pixel it paints, also those its elliptical region hides on screen.
QImage Render(QWidget& control);

struct GalleryPicture {
    QString title;
    QImage picture;
};

// Every look of the four controls: the button's faces, layouts and states, the fourteen check-box styles in
// their four states, the label's styles, effects, turns and picture fill, the group box's twelve caption
// places and its frames.
QList<GalleryPicture> Gallery();

} // namespace RenderControls2
