#pragma once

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
// 2 usage (unknown class, property or value included).

struct RenderRequest {
    bool gallery = false;
    QString className;
    QSize size;
    QList<QPair<QString, QString>> properties; // --set NAME=VALUE, in the order given
    QList<QPair<QString, QString>> state;      // --state NAME=VALUE, in the order given
    std::optional<QString> font;               // "Family,PIXELS[,bold][,italic][,underline][,COLOUR]"
    std::optional<QString> caption;
    QString output; // optional with --gallery: a picture of the gallery window instead of the window
};

inline constexpr int RenderExitOk = 0;
inline constexpr int RenderExitFailure = 1;
inline constexpr int RenderExitUsage = 2;

extern const char* const RenderUsage;

// Reads the command line (without the program's name); the message on failure.
std::variant<RenderRequest, QString> ParseRenderArguments(const QStringList& args);

// The classes the tool can paint, and a new control of one of them (null for an unknown name).
QStringList ControlClasses();
std::unique_ptr<QWidget> CreateControl(const QString& className);

// Sets a property by name on `control`; "Owner.Property" sets a property of the settings object that
// `control` owns as Owner. A published property with `state` false, a run-time one with `state` true.
// Enums by their names, colours by constant name or #RRGGBB, integers and booleans as written.
// The message on failure.
std::optional<QString> ApplyProperty(QObject& control, const QString& name, const QString& value, bool state);

// Applies the font, caption, properties and state of the request, in that order. The message on failure.
std::optional<QString> ApplyRequest(QWidget& control, const RenderRequest& request);

// Paints the control of the request at its size; needs a QApplication.
int RenderToPng(const RenderRequest& request, QString& message);

// Opens the gallery window, or with an output file writes its picture and returns. Needs a QApplication.
int RunGallery(const RenderRequest& request, QString& message);
