/*
 * Turns the render tool's command line into a request, applies it to a fresh control and saves the
 * control's picture as a PNG. ParseRenderArguments checks the syntax and the class name up front.
 * RenderToPng then creates the control, resizes it and calls ApplyRequest, which sets the font,
 * caption, --set properties and --state values in that order. Properties and states are found
 * through Qt's meta-object system, where a dotted name walks into an owned settings object. Each
 * value is converted to the property's type before it is written. The write runs under
 * DialogAnswerer, so a control that objects with a modal dialog fails the request instead of
 * blocking. Published properties and run-time states are kept apart: a name goes through --set
 * only if it is a property and through --state only if it is a state.
 */
#include "RenderTool.h"

#include "controls/ColorButton.h"
#include "controls/DxfCheckBox.h"
#include "controls/DxfGroupBox.h"
#include "controls/DxfLabel.h"
#include "controls/DxfTimer.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QResizeEvent>
#include <array>

// The help text printed for the tool. It lists the options, their order of application, the class
// names and the accepted --set and --state forms.
const char* const RenderUsage = R"(Использование:
  duzivir-render --class CLASS --size WxH [--set NAME=VALUE ...]
                 [--font "Family,PIXELS[,bold][,italic][,underline][,COLOUR]"] [--caption TEXT]
                 [--state NAME=VALUE ...] --output FILE.png
      нарисовать элемент управления в PNG ровно W x H пикселей; шрифт, заголовок, --set и --state
      применяются в этом порядке, --set и --state в порядке перечисления
  duzivir-render --gallery [--output FILE.png]
      открыть окно со всеми видами всех элементов управления (или сохранить его снимок)
Классы: TdxfCheckBox, TdxfColorButton, TdxfGroupBox, TdxfLabel, TdxfTimer.
--set: публикуемое свойство по имени, свойство объекта настроек как Владелец.Свойство (Effect3D.Depth=1).
  Цвета: имя константы (clSilver) или #RRGGBB. Перечисления: по имени (tsIndicator). Рисунки (Glyph,
  GlyphChecked, GlyphUnChecked): имя файла. Строки заголовка кнопки: через "|".
--state: TdxfTimer: ElapsedSeconds=N, Running=true|false, PreviousText=ТЕКСТ, DrumStep=N;
  TdxfColorButton: PressedLook=true|false; все: Enabled=true|false.
)";

namespace {

std::optional<QPair<QString, QString>> SplitAssignment(const QString& text) {
    // Splits at the first '=' only, so "Caption=a=b" gives the name Caption and the value "a=b".
    // An empty value such as "Caption=" is allowed.
    const qsizetype equals = text.indexOf(u'=');
    // A missing '=' (index -1) and an empty name ("=x", index 0) are both rejected.
    if (equals <= 0)
        return std::nullopt;
    return QPair<QString, QString>(text.left(equals), text.mid(equals + 1));
}

std::optional<QSize> ParseSize(const QString& text) {
    // At most five digits per side, so the later range check only ever sees values up to 99999.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Each side must be from 1 to 10000. "0x10" and "20000x5" both match the pattern but are
    // rejected here.
    if (size.width() < 1 || size.height() < 1 || size.width() > 10000 || size.height() > 10000)
        return std::nullopt;
    return size;
}

// The colour is optional and kept apart from the font, because it is written to a separate
// property.
struct FontSpec {
    QFont font;
    std::optional<TColor> color;
};

std::variant<FontSpec, QString> ParseFont(const QString& text) {
    // The first part is the family and the second is a pixel size from 1 to 1000. Any further
    // parts are style words or a final colour.
    const QStringList parts = text.split(u',');
    const QString family = parts.value(0).trimmed();
    bool pixelsOk = false;
    const int pixels = parts.value(1).trimmed().toInt(&pixelsOk);
    if (family.isEmpty() || !pixelsOk || pixels < 1 || pixels > 1000)
        return QStringLiteral(
                   "шрифт задаётся как \"Семейство,ПИКСЕЛИ[,bold][,italic][,underline][,ЦВЕТ]\": %1")
            .arg(text);
    FontSpec spec{LayoutFont(family, pixels), std::nullopt};
    // The style words are case-insensitive and may come in any order. A colour is accepted only as
    // the last part. In "F,12,bold,clRed" the colour is kept, but in "F,12,clRed,bold" the colour
    // part is refused.
    for (qsizetype i = 2; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        if (part.compare(u"bold", Qt::CaseInsensitive) == 0)
            spec.font.setBold(true);
        else if (part.compare(u"italic", Qt::CaseInsensitive) == 0)
            spec.font.setItalic(true);
        else if (part.compare(u"underline", Qt::CaseInsensitive) == 0)
            spec.font.setUnderline(true);
        else if (const std::optional<TColor> color = ParseColor(part); color && i == parts.size() - 1)
            spec.color = color;
        else
            return QStringLiteral("непонятная часть шрифта \"%1\" (bold, italic, underline или цвет в конце)")
                .arg(part);
    }
    return spec;
}

} // namespace

// Later values of --class, --size, --font, --caption and --output replace earlier ones. --set and
// --state entries accumulate in the order given.
std::variant<RenderRequest, QString> ParseRenderArguments(const QStringList& args) {
    RenderRequest request;
    bool sizeGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        // --gallery is the only option that takes no value.
        if (option == u"--gallery") {
            request.gallery = true;
            continue;
        }
        // Every other option consumes the next argument as its value, so an option in last place
        // is an error.
        if (i + 1 >= args.size())
            return QStringLiteral("после %1 нужно значение").arg(option);
        const QString& value = args[++i];
        if (option == u"--class") {
            request.className = value;
        } else if (option == u"--size") {
            const std::optional<QSize> size = ParseSize(value);
            if (!size)
                return QStringLiteral("размер задаётся как ШИРИНАxВЫСОТА, от 1 до 10000: %1").arg(value);
            request.size = *size;
            // `sizeGiven` records whether --size appeared, since the request's own size field
            // cannot tell.
            sizeGiven = true;
        } else if (option == u"--set" || option == u"--state") {
            const auto assignment = SplitAssignment(value);
            if (!assignment)
                return QStringLiteral("%1 ожидает ИМЯ=ЗНАЧЕНИЕ: %2").arg(option, value);
            (option == u"--set" ? request.properties : request.state).append(*assignment);
        } else if (option == u"--font") {
            // The font is checked here so that errors surface before any control exists. Only its
            // text is stored, and ApplyRequest parses it again.
            if (const auto font = ParseFont(value); std::holds_alternative<QString>(font))
                return std::get<QString>(font);
            request.font = value;
        } else if (option == u"--caption") {
            request.caption = value;
        } else if (option == u"--output") {
            request.output = value;
        } else {
            return QStringLiteral("неизвестный параметр %1").arg(option);
        }
    }
    // Gallery mode allows --output and nothing else. Without --output it opens the window instead
    // of writing a file.
    if (request.gallery) {
        if (!request.className.isEmpty() || sizeGiven || !request.properties.isEmpty() ||
            !request.state.isEmpty() || request.font || request.caption)
            return QStringLiteral("--gallery принимает только --output");
        return request;
    }
    if (request.className.isEmpty())
        return QStringLiteral("не задан --class");
    // Because the class is checked here, RenderToPng can rely on CreateControl returning a
    // control.
    if (!ControlClasses().contains(request.className))
        return QStringLiteral("неизвестный класс %1 (есть: %2)")
            .arg(request.className, ControlClasses().join(u", "));
    if (!sizeGiven)
        return QStringLiteral("не задан --size");
    if (request.output.isEmpty())
        return QStringLiteral("не задан --output");
    return request;
}

namespace {

// Pairs a class's meta-object, which supplies the name to match, with a factory for a new
// instance.
struct ControlClass {
    const QMetaObject& meta;
    std::unique_ptr<QWidget> (*create)();
};

template <typename Control>
std::unique_ptr<QWidget> Create() {
    return std::make_unique<Control>();
}

// This array is the single list of classes. Its order is the order ControlClasses reports and the
// order CreateControl searches.
const std::array<ControlClass, 5> Classes{{
    {TdxfCheckBox::staticMetaObject, Create<TdxfCheckBox>},
    {TdxfColorButton::staticMetaObject, Create<TdxfColorButton>},
    {TdxfGroupBox::staticMetaObject, Create<TdxfGroupBox>},
    {TdxfLabel::staticMetaObject, Create<TdxfLabel>},
    {TdxfTimer::staticMetaObject, Create<TdxfTimer>},
}};

QString ClassName(const QObject& object) {
    return QString::fromLatin1(object.metaObject()->className());
}

// These are the integer types whose values are parsed as numbers and range-checked in
// ConvertValue.
bool IsInteger(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

// Turns the command-line text into a value of the property's type. It returns either the value or
// a message naming the property.
std::variant<QVariant, QString> ConvertValue(const QMetaProperty& property, const QString& name,
                                             const QString& value) {
    if (property.isEnumType()) {
        const QMetaEnum enumerator = property.enumerator();
        bool ok = false;
        const int number = enumerator.keyToValue(value.toLatin1().constData(), &ok);
        // Values starting with a digit, and the empty value, are refused, so an enum can be given
        // only by its key name. The error lists every key.
        if (!ok || value.isEmpty() || value.front().isDigit()) {
            QStringList keys;
            for (int i = 0; i < enumerator.keyCount(); ++i)
                keys << QString::fromLatin1(enumerator.key(i));
            return QStringLiteral("%1: нет значения \"%2\" (возможны %3)").arg(name, value, keys.join(u", "));
        }
        return QVariant(number);
    }
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<TColor>()) {
        if (const std::optional<TColor> color = ParseColor(value))
            return QVariant::fromValue(*color);
        return QStringLiteral("%1: \"%2\" не цвет (имя константы вроде clSilver или #RRGGBB)")
            .arg(name, value);
    }
    if (IsInteger(type)) {
        bool ok = false;
        // The text is parsed as a 64-bit number first, then narrowed to the property's type.
        const qlonglong number = value.toLongLong(&ok);
        if (!ok)
            return QStringLiteral("%1: \"%2\" не целое число").arg(name, value);
        QVariant converted(number);
        // Reading the narrowed value back catches numbers the type cannot hold. For example, 70000
        // written to a Short property does not come back as 70000, so it is refused.
        if (!converted.convert(type) || converted.toLongLong() != number)
            return QStringLiteral("%1: %2 вне пределов типа %3")
                .arg(name, value, QString::fromLatin1(type.name()));
        return converted;
    }
    if (type == QMetaType::fromType<bool>()) {
        // Only the exact lowercase words are accepted, not 1, 0 or "True".
        if (value == u"true" || value == u"false")
            return QVariant(value == u"true");
        return QStringLiteral("%1: \"%2\" не true и не false").arg(name, value);
    }
    if (type == QMetaType::fromType<QString>())
        return QVariant(value);
    if (type == QMetaType::fromType<QStringList>())
        return QVariant(value.split(u'|'));
    if (type == QMetaType::fromType<QImage>()) {
        const QImage picture(value);
        if (picture.isNull())
            return QStringLiteral("%1: не удаётся прочитать рисунок из файла %2").arg(name, value);
        return QVariant(picture);
    }
    if (type == QMetaType::fromType<QFont>()) {
        const auto font = ParseFont(value);
        if (const auto* problem = std::get_if<QString>(&font))
            return QStringLiteral("%1: %2").arg(name, *problem);
        // A font property takes the same text as --font, but without a colour. The colour belongs
        // to FontColor.
        if (std::get<FontSpec>(font).color)
            return QStringLiteral("%1: цвет шрифта задаётся свойством FontColor").arg(name);
        return QVariant(std::get<FontSpec>(font).font);
    }
    // A settings object cannot be assigned as a whole. The message points to the dotted form.
    if (type.flags() & QMetaType::PointerToQObject)
        return QStringLiteral("%1 - объект настроек: задайте его свойства как %1.Свойство").arg(name);
    // Any other type falls back to Qt's own conversion from a string.
    QVariant converted(value);
    if (!converted.convert(type))
        return QStringLiteral("%1: \"%2\" не подходит к типу %3")
            .arg(name, value, QString::fromLatin1(type.name()));
    return converted;
}

// A property found by its (dotted) name, on the control or on a settings object it owns.
struct PropertyTarget {
    QObject* object;
    QMetaProperty property;
};

// Every part before the last must name a property holding a QObject pointer that is not null. The
// last part must name a writable property on the object reached.
std::variant<PropertyTarget, QString> FindProperty(QObject& control, const QString& name) {
    QObject* target = &control;
    const QStringList path = name.split(u'.');
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        const QVariant owned = target->property(path[i].toLatin1().constData());
        QObject* settings =
            owned.metaType().flags() & QMetaType::PointerToQObject ? owned.value<QObject*>() : nullptr;
        if (!settings)
            return QStringLiteral("у %1 нет объекта настроек %2").arg(ClassName(*target), path[i]);
        target = settings;
    }
    const QMetaObject* meta = target->metaObject();
    const int index = meta->indexOfProperty(path.last().toLatin1().constData());
    // An empty last part, as in "Effect3D.", is rejected explicitly.
    if (index < 0 || path.last().isEmpty())
        return QStringLiteral("у %1 нет свойства %2").arg(ClassName(*target), path.last());
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return QStringLiteral("свойство %1 только для чтения").arg(name);
    return PropertyTarget{target, property};
}

// Answers the dialogs a control opens while a value is written (the label refuses to turn a raster font
// with a modal message box), so that the tool never waits for a person; keeps their texts.
class DialogAnswerer : public QObject {
public:
    // The filter is installed on the application object, so it sees every object's events for as
    // long as the answerer lives. A QCoreApplication must exist.
    DialogAnswerer() { QCoreApplication::instance()->installEventFilter(this); }
    ~DialogAnswerer() override { QCoreApplication::instance()->removeEventFilter(this); }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    const QStringList& Texts() const { return texts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the showing of a dialog matters. Everything else passes through untouched.
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog)
            return false;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        // A message box is recorded by its text and any other dialog by its window title.
        texts_ << (box ? box->text() : dialog->windowTitle());
        // Queued: the dialog's own event loop delivers it once it runs.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        // Returning false lets the show go ahead. The queued reject then closes the dialog from
        // inside its own event loop.
        return false;
    }

private:
    QStringList texts_;
};

// Returns nothing on success or a message explaining the refusal.
std::optional<QString> Write(const PropertyTarget& target, const QString& name, const QString& value) {
    const auto converted = ConvertValue(target.property, name, value);
    if (const auto* problem = std::get_if<QString>(&converted))
        return *problem;
    // The answerer covers exactly the property write, from just before it to just after it.
    const DialogAnswerer answerer;
    const bool written = target.property.write(target.object, std::get<QVariant>(converted));
    // Any dialog shown counts as a refusal, even if the write itself reported success. The dialog
    // texts are quoted in the message.
    if (!answerer.Texts().isEmpty())
        return QStringLiteral("%1=%2 не принято, %3 отвечает: \"%4\"")
            .arg(name, value, ClassName(*target.object), answerer.Texts().join(u' '));
    if (!written)
        return QStringLiteral("%1: значение \"%2\" не принято").arg(name, value);
    return std::nullopt;
}

// The run-time state of a control: its own properties that layouts don't store.
bool IsState(const QMetaProperty& property) {
    // A state is a property the control declares itself and marks non-designable. Properties
    // inherited from QWidget or QObject never count.
    return !property.isDesignable() && property.enclosingMetaObject() != &QWidget::staticMetaObject &&
           property.enclosingMetaObject() != &QObject::staticMetaObject;
}

QStringList StateNames(const QObject& control) {
    // "Enabled" always comes first. It is followed by each writable state the control declares, in
    // meta-object order.
    QStringList names{QStringLiteral("Enabled")};
    const QMetaObject* meta = control.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (meta->property(i).isWritable() && IsState(meta->property(i)))
            names << QString::fromLatin1(meta->property(i).name());
    return names;
}

} // namespace

QStringList ControlClasses() {
    QStringList names;
    for (const ControlClass& controlClass : Classes)
        names << QString::fromLatin1(controlClass.meta.className());
    return names;
}

// Returns nullptr for a name not in Classes.
std::unique_ptr<QWidget> CreateControl(const QString& className) {
    for (const ControlClass& controlClass : Classes)
        if (className == QLatin1String(controlClass.meta.className()))
            return controlClass.create();
    return nullptr;
}

std::optional<QString> ApplyProperty(QObject& control, const QString& name, const QString& value) {
    const auto target = FindProperty(control, name);
    if (const auto* problem = std::get_if<QString>(&target))
        return *problem;
    // A state is refused here and pointed to --state, so the two options cannot be mixed up.
    if (IsState(std::get<PropertyTarget>(target).property))
        return QStringLiteral("%1 состояние, а не публикуемое свойство: задайте его через --state").arg(name);
    return Write(std::get<PropertyTarget>(target), name, value);
}

std::optional<QString> ApplyState(QWidget& control, const QString& name, const QString& value) {
    const QStringList states = StateNames(control);
    // For an unknown state, the code first checks whether the name is a published property. That
    // gives a hint to use --set instead of a bare "no such state".
    if (!states.contains(name)) {
        if (const auto target = FindProperty(control, name); std::holds_alternative<PropertyTarget>(target))
            return QStringLiteral("%1 публикуемое свойство: задайте его через --set").arg(name);
        return QStringLiteral("у %1 нет состояния %2 (есть: %3)")
            .arg(ClassName(control), name, states.join(u", "));
    }
    // Enabled is the control's own flag where it has one (the colour button's), else QWidget's.
    const bool ownEnabled = control.metaObject()->indexOfProperty("Enabled") >= 0;
    const auto target =
        FindProperty(control, name == u"Enabled" && !ownEnabled ? QStringLiteral("enabled") : name);
    // The lookup cannot fail at this point: the name is a known state, or it is QWidget's
    // "enabled".
    return Write(std::get<PropertyTarget>(target), name, value);
}

// The order is fixed: font, caption, --set properties in order, then --state values in order. A
// later setting can therefore override an earlier one. The first error stops the rest.
std::optional<QString> ApplyRequest(QWidget& control, const RenderRequest& request) {
    if (request.font) {
        // The font text was already validated by ParseRenderArguments, so the FontSpec alternative
        // is present.
        const FontSpec spec = std::get<FontSpec>(ParseFont(*request.font));
        // The colour button draws its caption in a font of its own; the other controls in QWidget's.
        if (control.metaObject()->indexOfProperty("Font") < 0)
            control.setFont(spec.font);
        else
            control.setProperty("Font", spec.font);
        // setProperty returns false when the control declares no FontColor. That is reported as
        // the class having no font colour.
        if (spec.color && !control.setProperty("FontColor", QVariant::fromValue(*spec.color)))
            return QStringLiteral("у %1 нет цвета шрифта").arg(ClassName(control));
    }
    if (request.caption) {
        if (control.metaObject()->indexOfProperty("Caption") < 0)
            return QStringLiteral("у %1 нет заголовка").arg(ClassName(control));
        // The caption goes through ApplyProperty, so it gets the same conversion as --set. For the
        // colour button, '|' separates its lines.
        if (const auto error = ApplyProperty(control, QStringLiteral("Caption"), *request.caption))
            return error;
    }
    for (const auto& [name, value] : request.properties)
        if (const auto error = ApplyProperty(control, name, value))
            return error;
    for (const auto& [name, value] : request.state)
        if (const auto error = ApplyState(control, name, value))
            return error;
    return std::nullopt;
}

QImage RenderControl(QWidget& control) {
    // The picture is exactly the control's size. Pixels the control does not paint keep the button
    // face colour.
    QImage picture(control.size(), QImage::Format_RGB32);
    picture.fill(clBtnFace.ToQColor());
    // A control never shown still owes its first resize notification (which sets the colour button's
    // region): deliver it now, so that the region can be lifted for the picture.
    if (control.testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(control.size(), QSize());
        QCoreApplication::sendEvent(&control, &resize);
        control.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // The colour button's region would clip the picture to its ellipse.
    const QRegion mask = control.mask();
    // The mask is lifted only for the render. It is put back afterwards only if one existed.
    control.clearMask();
    control.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!mask.isEmpty())
        control.setMask(mask);
    return picture;
}

// Returns RenderExitUsage when a setting is refused, RenderExitFailure when the PNG cannot be
// written, and RenderExitOk otherwise. `message` is set only on failure.
int RenderToPng(const RenderRequest& request, QString& message) {
    // The class name was checked against ControlClasses during parsing, so the control exists.
    const std::unique_ptr<QWidget> control = CreateControl(request.className);
    // The size is set before the settings, so they are applied to a control that already has the
    // requested size.
    control->resize(request.size);
    if (const auto error = ApplyRequest(*control, request)) {
        message = *error;
        return RenderExitUsage;
    }
    // The given size holds also where AutoSize fitted the control to its caption.
    control->resize(request.size);
    // The image is saved as PNG whatever the output file's extension.
    if (!RenderControl(*control).save(request.output, "PNG")) {
        message = QStringLiteral("не удаётся записать %1").arg(request.output);
        return RenderExitFailure;
    }
    return RenderExitOk;
}
