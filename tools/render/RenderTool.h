#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <variant>

// duzivir-render: paints a control of the set through its real painting code into a PNG, or opens a
// gallery of the controls in their looks. Exit statuses: 0 done, 1 the PNG could not be written,
// 2 usage (unknown class, property or value included, and values a control refuses).

struct RenderRequest {
    bool gallery = false;
    QString className;
    QSize size;
    QList<QPair<QString, QString>> properties; // --set NAME=VALUE, in the order given
    QList<QPair<QString, QString>> state;      // --state NAME=VALUE, in the order given
    std::optional<QString> font;               // "Family,PIXELS[,bold][,italic][,underline][,COLOUR]"
    std::optional<QString> caption;
    QString output; // optional with --gallery: a picture of the gallery instead of the window
};

inline constexpr int RenderExitOk = 0;
inline constexpr int RenderExitFailure = 1;
inline constexpr int RenderExitUsage = 2;

extern const char* const RenderUsage;

// Reads the command line (without the program's name); the message on failure.
std::variant<RenderRequest, QString> ParseRenderArguments(const QStringList& args);

// The classes the tool can paint, and a new control of one of them as its constructor leaves it (null for
// an unknown name).
QStringList ControlClasses();
std::unique_ptr<QWidget> CreateControl(const QString& className);

// --set: a published property by name; "Owner.Property" reaches the settings object the control owns as
// Owner (Effect3D.Depth). Enums by their names, colours by constant name or #RRGGBB, integers and booleans
// as written, picture properties by a picture file's name, caption lines separated by "|", fonts as
// "Family,PIXELS[,bold][,italic][,underline]". A message box the control opens on the value is answered,
// and its text is the refusal. The message on failure.
std::optional<QString> ApplyProperty(QObject& control, const QString& name, const QString& value);

// --state: the run-time state the properties don't reach (the timer's ElapsedSeconds, Running,
// PreviousText, DrumStep; the colour button's PressedLook), and Enabled=true|false for every control.
// The message on failure.
std::optional<QString> ApplyState(QWidget& control, const QString& name, const QString& value);

// Applies the font, caption, properties and state of the request, in that order. The message on failure.
std::optional<QString> ApplyRequest(QWidget& control, const RenderRequest& request);

// The control's picture at its size, over the button face colour where the control leaves pixels out. The
// colour button's picture holds every pixel it paints, also those its elliptical region hides on screen.
QImage RenderControl(QWidget& control);

// Paints the control of the request at its size into the output file; needs a QApplication.
int RenderToPng(const RenderRequest& request, QString& message);
