/*
 * Builds the gallery's list of looks and renders them. Each GalleryLook carries a class name, a
 * title, a flag that forces a new grid row, and a factory that makes and configures one control.
 * GalleryLooks appends the looks for timers, colour buttons, check boxes, labels and group boxes.
 * RunGallery turns each run of consecutive looks with one class name into a section, and
 * AddSection calls the factories and places the controls in a grid sized by the widest cell. The
 * finished gallery is either shown with the event loop running or grabbed into a PNG.
 */
#include "Gallery.h"

#include "RenderTool.h"
#include "controls/ColorButton.h"
#include "controls/DxfCheckBox.h"
#include "controls/DxfGroupBox.h"
#include "controls/DxfLabel.h"
#include "controls/DxfTimer.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Every value of an enumeration with its name, in the order declared.
template <typename Enum>
QList<std::pair<Enum, QString>> EnumValues() {
    // QMetaEnum::fromType needs the enumeration registered with the meta-object system, and
    // meta.value(i) is cast back to the enumeration so the setters accept it.
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    QList<std::pair<Enum, QString>> values;
    for (int i = 0; i < meta.keyCount(); ++i)
        values.append({Enum(meta.value(i)), QString::fromLatin1(meta.key(i))});
    return values;
}

// A picture on a magenta ground (keyed out by its bottom-left pixel): a green arrow to the right.
QImage SampleGlyph(int side) {
    QImage glyph(side, side, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 255));
    QPainter painter(&glyph);
    // The arrow is drawn on a 32-unit grid and scaled to `side`. At 16 pixels the scale is 0.5, so
    // the tip at (29, 16) lands at (14.5, 8).
    painter.scale(side / 32.0, side / 32.0);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF({QPointF(4, 12), QPointF(16, 12), QPointF(16, 4), QPointF(29, 16),
                                QPointF(16, 28), QPointF(16, 20), QPointF(4, 20), QPointF(4, 12)}));
    painter.fillPath(arrow, QColor(0, 128, 0));
    painter.strokePath(arrow, QPen(QColor(0, 64, 0), 1.5));
    return glyph;
}

// A ring, filled when `filled`, for the check box's own pictures.
QImage SampleMark(bool filled) {
    QImage mark(14, 14, QImage::Format_RGB32);
    mark.fill(QColor(255, 0, 255));
    QPainter painter(&mark);
    painter.setPen(QPen(QColor(128, 0, 0), 2));
    // An empty brush leaves the ring unfilled, so the magenta ground shows inside the unchecked
    // mark.
    painter.setBrush(filled ? QBrush(QColor(220, 40, 40)) : QBrush());
    painter.drawEllipse(QRect(2, 2, 10, 10));
    return mark;
}

// A striped tile for picture-filled letters.
QImage SampleTile() {
    // The two fills cover every pixel: rows 0 to 2 take the second colour and rows 3 to 5 keep the
    // first. No uninitialised image data is left.
    QImage tile(6, 6, QImage::Format_RGB32);
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), QColor(0, 0, 160));
    painter.fillRect(QRect(0, 0, 6, 3), QColor(255, 160, 0));
    return tile;
}

template <typename Control>
using Setup = std::function<void(Control&)>;

// A look whose control is created when the gallery shows it; `setup` runs then, so it captures by value.
template <typename Control>
void Add(QList<GalleryLook>& looks, const QString& title, Setup<Control> setup, bool beginsRow = false) {
    // The class name comes from the control's static meta object. A Control without its own
    // Q_OBJECT would report its base class's name and land in that section.
    looks.append({QString::fromLatin1(Control::staticMetaObject.className()), title, beginsRow,
                  [setup = std::move(setup)]() -> std::unique_ptr<QWidget> {
                      auto control = std::make_unique<Control>();
                      setup(*control);
                      return control;
                  }});
}

void AddTimers(QList<GalleryLook>& looks) {
    Add<TdxfTimer>(looks, "tsText, как создан", [](TdxfTimer& timer) { timer.resize(85, 25); });
    Add<TdxfTimer>(looks, "tsIndicator, часы главного окна", [](TdxfTimer& timer) {
        timer.resize(143, 36);
        timer.setDisplayStyle(TdxfTimer::tsIndicator);
        timer.setBorderWidth(1);
        timer.setColor(clBlack);
        timer.setFont(LayoutFont("MS Sans Serif", 24, true));
        timer.setFontColor(clLime);
    });
    // Shared by the two drum looks. The second also sets an end minute of 1, the isBack increment
    // style and its own display format.
    const auto drum = [](TdxfTimer& timer, TColor color, TColor fontColor) {
        timer.resize(150, 34);
        timer.setDisplayStyle(TdxfTimer::tsRevolvingDrum);
        timer.setColor(color);
        timer.setFont(LayoutFont("Arial", 20, true));
        timer.setFontColor(fontColor);
    };
    Add<TdxfTimer>(looks, "tsRevolvingDrum", [drum](TdxfTimer& timer) { drum(timer, clNavy, clWhite); });
    Add<TdxfTimer>(looks, "tsRevolvingDrum, isBack, 1 минута", [drum](TdxfTimer& timer) {
        drum(timer, clMaroon, clYellow);
        timer.setEndMin(1);
        timer.setIncrementStyle(TdxfTimer::isBack);
        timer.setDisplayFormat("nn:ss");
    });
    Add<TdxfTimer>(looks, "tsHourGlass, 1 минута", [](TdxfTimer& timer) {
        timer.resize(60, 90);
        timer.setEndMin(1);
        timer.setDisplayStyle(TdxfTimer::tsHourGlass);
    });
}

void AddButtons(QList<GalleryLook>& looks) {
    // Shared by the three icon-only looks, which differ only in being pressed or disabled.
    const auto iconButton = [](TdxfColorButton& button) {
        button.resize(45, 45);
        button.setGlyph(SampleGlyph(32));
    };
    Add<TdxfColorButton>(looks, "значок", iconButton);
    Add<TdxfColorButton>(looks, "значок, нажата", [iconButton](TdxfColorButton& button) {
        iconButton(button);
        button.setPressedLook(true);
    });
    Add<TdxfColorButton>(looks, "значок, недоступна", [iconButton](TdxfColorButton& button) {
        iconButton(button);
        button.setEnabledState(false);
    });
    // Each layout value gives three looks (normal, pressed, disabled), and the first of each three
    // begins a row, so every layout gets a row of its own.
    for (const auto& [layout, title] : EnumValues<TdxfColorButton::TdxfButtonLayout>()) {
        const auto captioned = [layout](TdxfColorButton& button) {
            // With the glyph above or below the caption the button needs height rather than width:
            // 90 x 80 instead of 130 x 50.
            const bool tall =
                layout == TdxfColorButton::dxfGlyphTop || layout == TdxfColorButton::dxfGlyphBottom;
            button.resize(tall ? 90 : 130, tall ? 80 : 50);
            button.setColor(clAqua);
            button.setGlyph(SampleGlyph(16));
            button.setGlyphLayout(layout);
            button.setCaption({"Печать", "отчёта"});
        };
        Add<TdxfColorButton>(looks, title, captioned, true);
        Add<TdxfColorButton>(looks, title + ", нажата", [captioned](TdxfColorButton& button) {
            captioned(button);
            button.setPressedLook(true);
        });
        Add<TdxfColorButton>(looks, title + ", недоступна", [captioned](TdxfColorButton& button) {
            captioned(button);
            button.setEnabledState(false);
        });
    }
    // Only red begins a row, so the four plain colour buttons share one row.
    for (const TColor color : {clRed, clYellow, clBlue, clSilver}) {
        Add<TdxfColorButton>(
            looks, ColorName(color),
            [color](TdxfColorButton& button) {
                button.resize(60, 40);
                button.setColor(color);
            },
            color == clRed);
    }
}

void AddCheckBoxes(QList<GalleryLook>& looks) {
    // Styles run from 1 to the strip's look count. Each style's four looks come in the order
    // enabled unchecked, enabled checked, disabled unchecked, disabled checked. The first of them
    // begins the style's row.
    for (int style = 1; style <= CheckBoxStrip::LookCount(); ++style) {
        for (const bool enabled : {true, false}) {
            for (const bool checked : {false, true}) {
                const QString title = QString("стиль %1%2%3")
                                          .arg(style)
                                          .arg(checked ? ", отмечен" : "")
                                          .arg(enabled ? "" : ", недоступен");
                Add<TdxfCheckBox>(
                    looks, title,
                    [=](TdxfCheckBox& box) {
                        box.setFont(LayoutFont("MS Sans Serif", 11));
                        box.setStyle(style);
                        box.setChecked(checked);
                        box.setEnabled(enabled);
                        box.setCaption(QString("Стиль %1").arg(style));
                    },
                    enabled && !checked);
            }
        }
    }
    Add<TdxfCheckBox>(
        looks, "taLeftJustify",
        [](TdxfCheckBox& box) {
            box.setFont(LayoutFont("Arial", 11, true));
            box.setAlignment(TdxfCheckBox::taLeftJustify);
            box.setStyle(8);
            box.setChecked(true);
            box.setCaption("Выйти из программы");
        },
        true);
    // No caption is set, so the look shows the box alone at a fixed 20 x 40.
    Add<TdxfCheckBox>(looks, "ответ, без заголовка", [](TdxfCheckBox& box) {
        box.setAutoSize(false);
        box.resize(20, 40);
        box.setStyle(8);
        box.setChecked(true);
    });
    // Neither look begins a row, so both continue the row started by the taLeftJustify look.
    for (const bool checked : {false, true}) {
        Add<TdxfCheckBox>(looks, checked ? "свои рисунки, отмечен" : "свои рисунки",
                          [checked](TdxfCheckBox& box) {
                              box.setGlyphChecked(SampleMark(true));
                              box.setGlyphUnChecked(SampleMark(false));
                              box.setChecked(checked);
                              box.setCaption("Свой рисунок");
                          });
    }
}

void AddLabels(QList<GalleryLook>& looks) {
    const auto base = [](TdxfLabel& label) {
        label.resize(236, 40);
        label.setFont(LayoutFont("Arial", 24, true));
        label.setFontColor(clRed);
        label.setCaption("www.zadizara.ru");
    };
    // Set up on its own rather than through `base`, with a smaller font and height and a depth of
    // 1.
    Add<TdxfLabel>(looks, "адрес сайта", [](TdxfLabel& label) {
        label.resize(236, 22);
        label.setFont(LayoutFont("Arial", 19, true));
        label.setFontColor(clRed);
        label.setCaption("www.zadizara.ru");
        label.Effect3D()->setDepth(1);
    });
    // Each label style gets the base settings plus a pen width of 2, and none begins a row.
    for (const auto& [style, title] : EnumValues<TdxfLabel::TdxfLabelStyle>()) {
        Add<TdxfLabel>(looks, title, [base, style](TdxfLabel& label) {
            base(label);
            label.setStyle(style);
            label.setPenWidth(2);
        });
    }
    // Only the dxfFun value begins a row. Every effect uses the same orientation, depth and shadow
    // colour.
    for (const auto& [effect, title] : EnumValues<Tdxf3DEffect::TdxfEffectStyle>()) {
        Add<TdxfLabel>(
            looks, "Effect3D " + title + ", dxfRightTop, 4",
            [base, effect](TdxfLabel& label) {
                base(label);
                label.Effect3D()->setStyle(effect);
                label.Effect3D()->setOrientation(Tdxf3DEffect::dxfRightTop);
                label.Effect3D()->setDepth(4);
                label.Effect3D()->setShadowedColor(clNavy);
            },
            effect == Tdxf3DEffect::dxfFun);
    }
    for (const int angle : {30, 90, 180}) {
        Add<TdxfLabel>(
            looks, QString("Angle %1").arg(angle),
            [base, angle](TdxfLabel& label) {
                base(label);
                // A 90-degree label gets a square 236 x 236 area, while 30 and 180 degrees use a
                // height of 120. Only 30 begins a row, so the three angles share one row.
                label.resize(236, angle == 90 ? 236 : 120);
                label.setAngle(angle);
                label.Effect3D()->setDepth(2);
            },
            angle == 30);
    }
    Add<TdxfLabel>(looks, "буквы залиты рисунком", [base](TdxfLabel& label) {
        base(label);
        label.setFont(LayoutFont("Arial", 32, true));
        label.setGlyph(SampleTile());
        label.Effect3D()->setDepth(2);
    });
}

void AddGroupBoxes(QList<GalleryLook>& looks) {
    const auto base = [](TdxfGroupBox& box) {
        box.resize(200, 120);
        box.setFont(LayoutFont("Arial", 16, false, true));
        box.setColor(clBtnFace);
        box.setCaption("  Вопрос №");
        box.setShadowSize(1);
    };
    // place++ yields 0, 1, 2, 3 and so on, and only multiples of 3 begin a row: the first three
    // alignments share a row and the fourth starts the next.
    int place = 0;
    for (const auto& [alignment, title] : EnumValues<TdxfGroupBox::TdxfGBAlignment>()) {
        // Three places a side, a row each.
        Add<TdxfGroupBox>(
            looks, title,
            [base, alignment](TdxfGroupBox& box) {
                base(box);
                box.setAlignment(alignment);
            },
            place++ % 3 == 0);
    }
    Add<TdxfGroupBox>(
        looks, "плоская рамка, без тени",
        [base](TdxfGroupBox& box) {
            base(box);
            box.setCtl3D(false);
            box.setShadowSize(0);
        },
        true);
    Add<TdxfGroupBox>(looks, "тень 3, spTopLeft, clRed", [base](TdxfGroupBox& box) {
        base(box);
        box.setShadowSize(3);
        box.setShadowPos(TdxfGroupBox::spTopLeft);
        box.setShadowColor(clRed);
    });
    Add<TdxfGroupBox>(looks, "растровый шрифт сбоку", [base](TdxfGroupBox& box) {
        base(box);
        box.setFont(LayoutFont("MS Sans Serif", 16, true));
        box.setAlignment(TdxfGroupBox::alLeftCenter);
    });
    Add<TdxfGroupBox>(looks, "без заголовка", [base](TdxfGroupBox& box) {
        base(box);
        box.setCaption(QString());
    });
}

// The width a section's rows may fill.
constexpr int GalleryWidth = 1100;
// The horizontal gap between grid columns, also added to the widest cell when counting how many
// columns fit.
constexpr int CellSpacing = 16;

// One section of the gallery: the class's name, then its looks in as many columns as fit, each under its
// title; a look that begins a row starts a new one.
void AddSection(QVBoxLayout& sections, const QString& className, const QList<GalleryLook>& looks) {
    // The header and every widget below are created without a parent. The layouts, installed under
    // the content widget that RunGallery builds, give them one.
    auto* header = new QLabel(className);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    sections.addWidget(header);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(CellSpacing);
    sections.addLayout(grid);
    QList<QWidget*> controls;
    // The widest control or title in the section, starting from 1. Titles are measured in the
    // header's bold font.
    int widest = 1;
    for (const GalleryLook& look : looks) {
        // Every control is made before any is placed, because the column count depends on the
        // widest of them. release() leaves ownership to the layout that receives the control
        // below.
        controls.append(look.create().release());
        widest = std::max(
            {widest, controls.last()->width(), QFontMetrics(header->font()).horizontalAdvance(look.title)});
    }
    // For a widest cell of 236 the count is 1100 / 252 = 4. A cell wider than the gallery still
    // gets one column.
    const int columns = std::max(1, GalleryWidth / (widest + CellSpacing));
    int row = 0, column = 0;
    for (qsizetype i = 0; i < looks.size(); ++i) {
        // Wraps when the row is full. A look that begins a row forces a break only if its row
        // already holds something, so no empty row appears.
        if (column == columns || (looks[i].beginsRow && column > 0)) {
            ++row;
            column = 0;
        }
        auto* cell = new QVBoxLayout;
        cell->addWidget(new QLabel(looks[i].title));
        // Freezes the size the factory set, so the grid neither stretches nor shrinks the control.
        controls[i]->setFixedSize(controls[i]->size());
        cell->addWidget(controls[i], 0, Qt::AlignLeft | Qt::AlignTop);
        cell->addStretch();
        grid->addLayout(cell, row, column++, Qt::AlignLeft | Qt::AlignTop);
        if (auto* timer = qobject_cast<TdxfTimer*>(controls[i]))
            timer->Start();
    }
}

} // namespace

// The order of these calls is the order of the sections, since RunGallery makes one section per
// run of equal class names.
QList<GalleryLook> GalleryLooks() {
    QList<GalleryLook> looks;
    AddTimers(looks);
    AddButtons(looks);
    AddCheckBoxes(looks);
    AddLabels(looks);
    AddGroupBoxes(looks);
    return looks;
}

int RunGallery(const RenderRequest& request, QString& message) {
    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    const QList<GalleryLook> looks = GalleryLooks();
    // `end` advances past every consecutive look with the same class name. mid passes that run to
    // AddSection, and `first` jumps to the next class.
    for (qsizetype first = 0; first < looks.size();) {
        qsizetype end = first;
        while (end < looks.size() && looks[end].className == looks[first].className)
            ++end;
        AddSection(*sections, looks[first].className, looks.mid(first, end - first));
        first = end;
    }
    sections->addStretch();

    // After setWidget the scroll area owns `content`. The window lives until this function
    // returns, which covers both the event loop and the grab.
    QScrollArea window;
    window.setWindowTitle(QStringLiteral("Duzivir: элементы управления"));
    window.setWidget(content);
    window.setWidgetResizable(true);
    // Wide enough for the gallery beside the vertical scroll bar, which its height needs.
    const int frame = 2 * window.frameWidth();
    // The height is capped at 900 pixels, and a taller gallery scrolls.
    window.resize(content->sizeHint().width() + window.verticalScrollBar()->sizeHint().width() + frame,
                  std::min(content->sizeHint().height() + frame, 900));
    window.show();
    // With no output path, the gallery stays open until the event loop ends.
    if (request.output.isEmpty())
        return QApplication::exec();

    // Lets the shown window lay out and paint before the grab.
    QApplication::processEvents();
    // The scroll area may have sized the content to its visible height. Growing it to at least its
    // size hint lets the grab include every row, even those below a 900-pixel window.
    content->resize(content->sizeHint().expandedTo(content->size()));
    // On failure `message` names the path that could not be written.
    if (!content->grab().save(request.output, "PNG")) {
        message = QStringLiteral("не удаётся записать %1").arg(request.output);
        return RenderExitFailure;
    }
    return RenderExitOk;
}
