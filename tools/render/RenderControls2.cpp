/*
 * Builds the render tool's side for four control classes: creating them by class name, writing
 * --state and --set values through Qt's meta-object properties, taking a control's picture, and
 * assembling the gallery. Gallery runs the four Add* builders in turn. Each builder passes Add a
 * title and a setup function. Add makes a fresh control, runs the setup, renders the control with
 * Render and appends the title and picture, so no look inherits settings from another. The sample
 * pictures are painted in code on a magenta ground, so the gallery needs no picture files.
 */
#include "RenderControls2.h"

#include "controls/ColorButton.h"
#include "controls/ControlSet.h"
#include "controls/dxfCheckBox.h"
#include "controls/dxfGroupBox.h"
#include "controls/dxfLabel.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVariant>
#include <functional>
#include <memory>

namespace RenderControls2 {

namespace {

using ControlSet::PixelFont;

// A picture on a magenta ground (keyed out by its bottom-left pixel): a green arrow to the right.
QImage SampleGlyph(int side) {
    // The side is the caller's choice: 32 for the icon-only button and 16 beside a caption.
    QImage glyph(side, side, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 255));
    QPainter painter(&glyph);
    // The arrow is laid out in a 32-unit square and scaled to the requested side. With side 16 the
    // scale is 0.5, so the tip at x=29 lands near x=14.5.
    painter.scale(side / 32.0, side / 32.0);
    QPainterPath arrow;
    // The last point repeats the first, which closes the outline for the stroke as well as the
    // fill.
    arrow.addPolygon(QPolygonF({QPointF(4, 12), QPointF(16, 12), QPointF(16, 4), QPointF(29, 16),
                                QPointF(16, 28), QPointF(16, 20), QPointF(4, 20), QPointF(4, 12)}));
    painter.fillPath(arrow, QColor(0, 128, 0));
    painter.strokePath(arrow, QPen(QColor(0, 64, 0), 1.5));
    return glyph;
}

// A ring, filled when `filled`, for the check box's own pictures.
QImage SampleMark(bool filled) {
    // Fourteen pixels square, with the ring inset two pixels on each side. The magenta corners
    // stay as the ground colour.
    QImage mark(14, 14, QImage::Format_RGB32);
    mark.fill(QColor(255, 0, 255));
    QPainter painter(&mark);
    painter.setPen(QPen(QColor(128, 0, 0), 2));
    painter.setBrush(filled ? QBrush(QColor(220, 40, 40)) : QBrush());
    painter.drawEllipse(QRect(2, 2, 10, 10));
    return mark;
}

// A striped tile for picture-filled letters.
QImage SampleTile() {
    // The whole tile is filled blue first, then rows 0–2 are painted orange. Repeated, the tile
    // gives horizontal stripes three pixels high.
    QImage tile(6, 6, QImage::Format_RGB32);
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), QColor(0, 0, 160));
    painter.fillRect(QRect(0, 0, 6, 3), QColor(255, 160, 0));
    return tile;
}

// A setup receives the fresh control by reference and changes it in place before it is rendered.
template <typename Control>
using Setup = std::function<void(Control&)>;

// Each gallery picture is rendered from a fresh control set up by its entry.
template <typename Control>
void Add(QList<GalleryPicture>& gallery, const QString& title, const Setup<Control>& setup) {
    // The control has no parent and lives only until Add returns. Its picture is taken after the
    // setup and before it is destroyed.
    auto control = std::make_unique<Control>();
    setup(*control);
    gallery.append({title, Render(*control)});
}

// Appends 19 pictures in this order: 3 icon-only looks, 3 looks for each of the 4 glyph layouts,
// and 4 plain colour faces.
void AddButtons(QList<GalleryPicture>& gallery) {
    // Later setups capture this shared lambda by reference. That is safe only because Add calls
    // each setup at once, while this function's locals are still alive.
    const auto iconButton = [](TdxfColorButton& button) {
        button.resize(45, 45);
        button.setGlyph(SampleGlyph(32));
    };
    Add<TdxfColorButton>(gallery, "button", iconButton);
    Add<TdxfColorButton>(gallery, "button pressed", [&](TdxfColorButton& button) {
        iconButton(button);
        button.setPressedLook(true);
    });
    Add<TdxfColorButton>(gallery, "button disabled", [&](TdxfColorButton& button) {
        iconButton(button);
        button.setEnabledState(false);
    });
    const QList<std::pair<TdxfColorButton::TdxfButtonLayout, QString>> layouts{
        {TdxfColorButton::dxfGlyphLeft, "glyph left"},
        {TdxfColorButton::dxfGlyphRight, "glyph right"},
        {TdxfColorButton::dxfGlyphTop, "glyph top"},
        {TdxfColorButton::dxfGlyphBottom, "glyph bottom"},
    };
    for (const auto& [layout, title] : layouts) {
        const auto captioned = [layout](TdxfColorButton& button) {
            // Top and bottom layouts stack the glyph over the two caption lines, so they get
            // 90x80. Left and right layouts get a wider, lower 130x50.
            const bool tall =
                layout == TdxfColorButton::dxfGlyphTop || layout == TdxfColorButton::dxfGlyphBottom;
            button.resize(tall ? 90 : 130, tall ? 80 : 50);
            button.setColor(clAqua);
            button.setGlyph(SampleGlyph(16));
            button.setGlyphLayout(layout);
            button.setCaption({"Печать", "отчёта"});
        };
        // Each layout lambda captures the loop's `layout` by value. The pressed and disabled
        // variants reuse `captioned` by reference during the same iteration.
        Add<TdxfColorButton>(gallery, "button " + title, captioned);
        Add<TdxfColorButton>(gallery, "button " + title + " pressed", [&](TdxfColorButton& button) {
            captioned(button);
            button.setPressedLook(true);
        });
        Add<TdxfColorButton>(gallery, "button " + title + " disabled", [&](TdxfColorButton& button) {
            captioned(button);
            button.setEnabledState(false);
        });
    }
    for (const TColor color : {clRed, clYellow, clBlue, clSilver}) {
        // The colour's name from ColorName becomes part of the title. For example, clRed gives a
        // title built from "button " and that name.
        Add<TdxfColorButton>(gallery, "button " + ColorName(color), [color](TdxfColorButton& button) {
            button.resize(60, 40);
            button.setColor(color);
        });
    }
}

void AddCheckBoxes(QList<GalleryPicture>& gallery) {
    // Styles are numbered from 1 up to LookCount inclusive. Each style yields four pictures:
    // enabled unchecked, enabled checked, disabled unchecked, disabled checked.
    for (int style = 1; style <= CheckBoxStrip::LookCount(); ++style) {
        for (const bool enabled : {true, false}) {
            for (const bool checked : {false, true}) {
                // Empty arguments drop the words that do not apply. Style 3, checked and disabled,
                // gives "check box style 3 checked disabled".
                const QString title = QString("check box style %1%2%3")
                                          .arg(style)
                                          .arg(checked ? " checked" : "")
                                          .arg(enabled ? "" : " disabled");
                // The lambda captures by value because it outlives no iteration but must see this
                // iteration's style, checked and enabled.
                Add<TdxfCheckBox>(gallery, title, [=](TdxfCheckBox& box) {
                    box.setFont(PixelFont("MS Sans Serif", 11));
                    box.setStyle(style);
                    box.setChecked(checked);
                    box.setEnabled(enabled);
                    box.setCaption(QString("Стиль %1").arg(style));
                });
            }
        }
    }
    Add<TdxfCheckBox>(gallery, "check box caption left", [](TdxfCheckBox& box) {
        box.setFont(PixelFont("Arial", 11, true));
        box.setAlignment(TdxfCheckBox::taLeftJustify);
        box.setStyle(8);
        box.setChecked(true);
        box.setCaption("Выйти из программы");
    });
    Add<TdxfCheckBox>(gallery, "check box answer", [](TdxfCheckBox& box) {
        // AutoSize is turned off so that the 20x40 size set next holds. With no caption, only the
        // box itself is drawn.
        box.setAutoSize(false);
        box.resize(20, 40);
        box.setStyle(8);
        box.setChecked(true);
    });
    for (const bool checked : {false, true}) {
        Add<TdxfCheckBox>(gallery, checked ? "check box own pictures checked" : "check box own pictures",
                          [checked](TdxfCheckBox& box) {
                              box.setGlyphChecked(SampleMark(true));
                              box.setGlyphUnChecked(SampleMark(false));
                              box.setChecked(checked);
                              box.setCaption("Свой рисунок");
                          });
    }
}

void AddLabels(QList<GalleryPicture>& gallery) {
    // The common label look. Each variant below first calls it, then overrides or adds settings.
    const auto base = [](TdxfLabel& label) {
        label.resize(236, 40);
        label.setFont(PixelFont("Arial", 24, true));
        label.setFontColor(clRed);
        label.setCaption("www.zadizara.ru");
    };
    // This look sets its own smaller size and font instead of calling `base`, so that the text
    // fits a 22-pixel-high label.
    Add<TdxfLabel>(gallery, "label web site", [](TdxfLabel& label) {
        label.resize(236, 22);
        label.setFont(PixelFont("Arial", 19, true));
        label.setFontColor(clRed);
        label.setCaption("www.zadizara.ru");
        label.Effect3D()->setDepth(1);
    });
    const QList<std::pair<TdxfLabel::TdxfLabelStyle, QString>> styles{
        {TdxfLabel::dxfNormal, "normal"},
        {TdxfLabel::dxfRaised, "raised"},
        {TdxfLabel::dxfLowered, "lowered"},
        {TdxfLabel::dxfOutLine, "outlined"},
    };
    for (const auto& [style, title] : styles) {
        // `style` is captured by value, while `base` is captured by reference, which is valid
        // because Add runs the setup at once.
        Add<TdxfLabel>(gallery, "label " + title, [&, style](TdxfLabel& label) {
            base(label);
            label.setStyle(style);
            label.setPenWidth(2);
        });
    }
    const QList<std::pair<Tdxf3DEffect::TdxfEffectStyle, QString>> effects{
        {Tdxf3DEffect::dxfFun, "fun"},
        {Tdxf3DEffect::dxfExtrude, "extrude"},
        {Tdxf3DEffect::dxfCool, "cool"},
    };
    for (const auto& [effect, title] : effects) {
        Add<TdxfLabel>(gallery, "label effect " + title, [&, effect](TdxfLabel& label) {
            base(label);
            label.Effect3D()->setStyle(effect);
            label.Effect3D()->setOrientation(Tdxf3DEffect::dxfRightTop);
            label.Effect3D()->setDepth(4);
            label.Effect3D()->setShadowedColor(clNavy);
        });
    }
    for (const int angle : {30, 90, 180}) {
        Add<TdxfLabel>(gallery, QString("label angle %1").arg(angle), [&, angle](TdxfLabel& label) {
            base(label);
            // The 90-degree turn gets a 236x236 square so the upright text has room. The other
            // angles use a 236x120 label.
            label.resize(236, angle == 90 ? 236 : 120);
            label.setAngle(angle);
            label.Effect3D()->setDepth(2);
        });
    }
    Add<TdxfLabel>(gallery, "label picture fill", [&](TdxfLabel& label) {
        base(label);
        label.setFont(PixelFont("Arial", 32, true));
        label.setGlyph(SampleTile());
        label.Effect3D()->setDepth(2);
    });
}

void AddGroupBoxes(QList<GalleryPicture>& gallery) {
    // Shadow size 1 is the default here. The flat-frame and shadow looks below override it.
    const auto base = [](TdxfGroupBox& box) {
        box.resize(200, 120);
        box.setFont(PixelFont("Arial", 16, false, true));
        box.setColor(clBtnFace);
        box.setCaption("  Вопрос №");
        box.setShadowSize(1);
    };
    const QStringList places{"top left",      "top centre",   "top right",    "bottom left",
                             "bottom centre", "bottom right", "left top",     "left centre",
                             "left bottom",   "right top",    "right centre", "right bottom"};
    // Each name's index in `places` is cast directly to the alignment enum. The list's order must
    // therefore follow the enum's value order, or titles and pictures will not match.
    for (int place = 0; place < places.size(); ++place) {
        Add<TdxfGroupBox>(gallery, "group box " + places[place], [&, place](TdxfGroupBox& box) {
            base(box);
            box.setAlignment(TdxfGroupBox::TdxfGBAlignment(place));
        });
    }
    Add<TdxfGroupBox>(gallery, "group box flat frame", [&](TdxfGroupBox& box) {
        base(box);
        box.setCtl3D(false);
        box.setShadowSize(0);
    });
    Add<TdxfGroupBox>(gallery, "group box shadow 3 top left", [&](TdxfGroupBox& box) {
        base(box);
        box.setShadowSize(3);
        box.setShadowPos(TdxfGroupBox::spTopLeft);
        box.setShadowColor(clRed);
    });
    Add<TdxfGroupBox>(gallery, "group box raster font on a side", [&](TdxfGroupBox& box) {
        base(box);
        box.setFont(PixelFont("MS Sans Serif", 16, true));
        box.setAlignment(TdxfGroupBox::alLeftCenter);
    });
    Add<TdxfGroupBox>(gallery, "group box no caption", [&](TdxfGroupBox& box) {
        base(box);
        box.setCaption(QString());
    });
}

// Accepts only the exact lowercase words. On anything else `flag` is left untouched and false is
// returned.
bool ParseBoolean(const QString& value, bool& flag) {
    if (value == "true" || value == "false") {
        flag = value == "true";
        return true;
    }
    return false;
}

} // namespace

// These are the same four names that Create accepts.
QStringList ClassNames() {
    return {"TdxfColorButton", "TdxfCheckBox", "TdxfLabel", "TdxfGroupBox"};
}

// Returns nullptr for any other name, including the timer, so a caller can try the other part
// next. Without a parent, the caller owns the new control.
QWidget* Create(const QString& className, QWidget* parent) {
    if (className == "TdxfColorButton")
        return new TdxfColorButton(parent);
    if (className == "TdxfCheckBox")
        return new TdxfCheckBox(parent);
    if (className == "TdxfLabel")
        return new TdxfLabel(parent);
    if (className == "TdxfGroupBox")
        return new TdxfGroupBox(parent);
    return nullptr;
}

// The value is checked before the name. "Foo=maybe" therefore reports the bad value rather than
// the unknown state.
bool ApplyState(QWidget& control, const QString& name, const QString& value, QString& error) {
    bool flag = false;
    if (!ParseBoolean(value, flag)) {
        error = QString("state %1: expected true or false, got \"%2\"").arg(name, value);
        return false;
    }
    auto* button = qobject_cast<TdxfColorButton*>(&control);
    // PressedLook applies only when the control really is a colour button. On any other class it
    // falls through to the "has no state" error.
    if (name == "PressedLook" && button) {
        button->setPressedLook(flag);
        return true;
    }
    if (name == "Enabled") {
        // Written through the property named "Enabled" by name, not through QWidget::setEnabled.
        control.setProperty("Enabled", flag);
        return true;
    }
    error = QString("%1 has no state %2").arg(control.metaObject()->className(), name);
    return false;
}

bool SetProperty(QWidget& control, const QString& name, const QString& value, QString& error) {
    QObject* target = &control;
    const QStringList path = name.split('.');
    // Every part except the last names a property holding a settings object. For "Effect3D.Depth",
    // Effect3D is read from the control and Depth is then set on the object it returns.
    for (qsizetype part = 0; part + 1 < path.size(); ++part) {
        QObject* owned = target->property(path[part].toUtf8().constData()).value<QObject*>();
        if (!owned) {
            error =
                QString("%1 has no settings object %2").arg(target->metaObject()->className(), path[part]);
            return false;
        }
        target = owned;
    }
    // The last part is looked up on whichever object the walk ended at.
    const int index = target->metaObject()->indexOfProperty(path.last().toUtf8().constData());
    if (index < 0) {
        error = QString("%1 has no property %2").arg(target->metaObject()->className(), path.last());
        return false;
    }
    const QMetaProperty property = target->metaObject()->property(index);
    QVariant converted;
    // For a picture property the value is a file name. A file that fails to load is reported here
    // rather than as a type mismatch.
    if (property.metaType() == QMetaType::fromType<QImage>()) {
        const QImage picture(value);
        if (picture.isNull()) {
            error = QString("%1: cannot load the picture %2").arg(name, value);
            return false;
        }
        converted = picture;
    } else if (property.metaType() == QMetaType::fromType<QStringList>()) {
        // The caption lines are separated by '|', so "a|b" gives two lines.
        converted = value.split('|');
    } else if (property.isEnumType()) {
        // Enum values are handed over as text, so the property write has to match them to a key
        // name.
        converted = value;
    } else {
        converted = value;
        // A failed conversion leaves an invalid variant. That variant is caught below, together
        // with a rejected write, under one "does not fit" message.
        if (!converted.convert(property.metaType()))
            converted = QVariant();
    }
    if (!converted.isValid() || !property.write(target, converted)) {
        error = QString("%1: \"%2\" does not fit the property").arg(name, value);
        return false;
    }
    return true;
}

QImage Render(QWidget& control) {
    // The picture is exactly the control's current size, so callers must resize the control before
    // rendering.
    QImage picture(control.size(), QImage::Format_RGB32);
    // Pixels the control does not paint keep the button face colour.
    picture.fill(clBtnFace.ToQColor());
    // A control never shown still owes its first resize notification (which sets the colour button's region):
    // deliver it now, so that the region can be lifted for the picture.
    if (control.testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(control.size(), QSize());
        QCoreApplication::sendEvent(&control, &resize);
        control.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // The colour button's region would clip the picture to its ellipse.
    const QRegion mask = control.mask();
    // The mask is taken off only while rendering. It is restored afterwards only if there was one,
    // because an empty region would otherwise be set as the mask.
    control.clearMask();
    control.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!mask.isEmpty())
        control.setMask(mask);
    return picture;
}

// The order of the pictures is buttons, check boxes, labels, group boxes, each in the order its
// builder appends them.
QList<GalleryPicture> Gallery() {
    QList<GalleryPicture> gallery;
    AddButtons(gallery);
    AddCheckBoxes(gallery);
    AddLabels(gallery);
    AddGroupBoxes(gallery);
    return gallery;
}

} // namespace RenderControls2
