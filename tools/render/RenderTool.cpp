#include "RenderTool.h"

#include "controls/Color.h"
#include "controls/ControlSet.h"
#include "controls/dxfTimer.h"

#include <QImage>
#include <QMetaProperty>
#include <QRegularExpression>
#include <map>

const char* const RenderUsage = R"(Использование:
  duzivir-render --class CLASS --size WxH [--set NAME=VALUE ...]
                 [--font "Family,PIXELS[,bold][,italic][,underline][,COLOUR]"] [--caption TEXT]
                 [--state NAME=VALUE ...] --output FILE.png
      нарисовать элемент управления в PNG ровно W x H пикселей; шрифт, заголовок, --set и --state
      применяются в этом порядке, --set и --state в порядке перечисления
  duzivir-render --gallery [--output FILE.png]
      открыть окно со всеми элементами управления (или сохранить его снимок)
Цвета: имя константы (clSilver) или #RRGGBB. Перечисления: по имени (tsIndicator).
)";

namespace {

std::optional<QPair<QString, QString>> SplitAssignment(const QString& text) {
    const qsizetype equals = text.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    return QPair<QString, QString>(text.left(equals), text.mid(equals + 1));
}

std::optional<QSize> ParseSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > 10000 || size.height() > 10000)
        return std::nullopt;
    return size;
}

struct FontSpec {
    QFont font;
    std::optional<TColor> color;
};

std::variant<FontSpec, QString> ParseFont(const QString& text) {
    const QStringList parts = text.split(u',');
    const QString family = parts.value(0).trimmed();
    bool pixelsOk = false;
    const int pixels = parts.value(1).trimmed().toInt(&pixelsOk);
    if (family.isEmpty() || !pixelsOk || pixels < 1 || pixels > 1000)
        return QStringLiteral(
                   "шрифт задаётся как \"Семейство,ПИКСЕЛИ[,bold][,italic][,underline][,ЦВЕТ]\": %1")
            .arg(text);
    FontSpec spec{ControlSet::PixelFont(family, pixels), std::nullopt};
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

std::variant<QVariant, QString> ConvertValue(const QMetaProperty& property, const QString& value) {
    const QString name = QString::fromLatin1(property.name());
    if (property.isEnumType()) {
        const QMetaEnum enumerator = property.enumerator();
        bool ok = false;
        const int number = enumerator.keyToValue(value.toLatin1().constData(), &ok);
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
    if (type == QMetaType::fromType<int>()) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            return QStringLiteral("%1: \"%2\" не целое число").arg(name, value);
        return QVariant(number);
    }
    if (type == QMetaType::fromType<bool>()) {
        if (value == u"true" || value == u"false")
            return QVariant(value == u"true");
        return QStringLiteral("%1: \"%2\" не true и не false").arg(name, value);
    }
    if (type == QMetaType::fromType<QString>())
        return QVariant(value);
    QVariant converted(value);
    if (!converted.convert(type))
        return QStringLiteral("%1: \"%2\" не подходит к типу %3")
            .arg(name, value, QString::fromLatin1(type.name()));
    return converted;
}

} // namespace

std::variant<RenderRequest, QString> ParseRenderArguments(const QStringList& args) {
    RenderRequest request;
    bool sizeGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option == u"--gallery") {
            request.gallery = true;
            continue;
        }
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
            sizeGiven = true;
        } else if (option == u"--set" || option == u"--state") {
            const auto assignment = SplitAssignment(value);
            if (!assignment)
                return QStringLiteral("%1 ожидает ИМЯ=ЗНАЧЕНИЕ: %2").arg(option, value);
            (option == u"--set" ? request.properties : request.state).append(*assignment);
        } else if (option == u"--font") {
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
    if (request.gallery) {
        if (!request.className.isEmpty() || sizeGiven || !request.properties.isEmpty() ||
            !request.state.isEmpty() || request.font || request.caption)
            return QStringLiteral("--gallery принимает только --output");
        return request;
    }
    if (request.className.isEmpty())
        return QStringLiteral("не задан --class");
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

using ControlFactory = std::unique_ptr<QWidget> (*)();

const std::map<QString, ControlFactory>& Factories() {
    static const std::map<QString, ControlFactory> factories{
        {QStringLiteral("TdxfTimer"), [] { return std::unique_ptr<QWidget>(new TdxfTimer); }},
    };
    return factories;
}

} // namespace

QStringList ControlClasses() {
    QStringList names;
    for (const auto& [name, factory] : Factories())
        names << name;
    return names;
}

std::unique_ptr<QWidget> CreateControl(const QString& className) {
    const auto factory = Factories().find(className);
    return factory == Factories().end() ? nullptr : factory->second();
}

std::optional<QString> ApplyProperty(QObject& control, const QString& name, const QString& value,
                                     bool state) {
    QObject* target = &control;
    const QStringList path = name.split(u'.');
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        const QVariant owned = target->property(path[i].toLatin1().constData());
        QObject* settings =
            owned.metaType().flags() & QMetaType::PointerToQObject ? owned.value<QObject*>() : nullptr;
        if (!settings)
            return QStringLiteral("у %1 нет объекта настроек %2")
                .arg(QString::fromLatin1(target->metaObject()->className()), path[i]);
        target = settings;
    }
    const QMetaObject* meta = target->metaObject();
    const int index = meta->indexOfProperty(path.last().toLatin1().constData());
    if (index < 0 || path.last().isEmpty())
        return QStringLiteral("у %1 нет свойства %2")
            .arg(QString::fromLatin1(meta->className()), path.last());
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return QStringLiteral("свойство %1 только для чтения").arg(name);
    if (state && property.isDesignable())
        return QStringLiteral("%1 публикуемое свойство: задайте его через --set").arg(name);
    if (!state && !property.isDesignable())
        return QStringLiteral("%1 состояние, а не публикуемое свойство: задайте его через --state").arg(name);
    const auto converted = ConvertValue(property, value);
    if (std::holds_alternative<QString>(converted))
        return std::get<QString>(converted);
    if (!property.write(target, std::get<QVariant>(converted)))
        return QStringLiteral("%1: значение \"%2\" не принято").arg(name, value);
    return std::nullopt;
}

std::optional<QString> ApplyRequest(QWidget& control, const RenderRequest& request) {
    if (request.font) {
        const FontSpec spec = std::get<FontSpec>(ParseFont(*request.font));
        control.setFont(spec.font);
        if (spec.color && !control.setProperty("FontColor", QVariant::fromValue(*spec.color)))
            return QStringLiteral("у %1 нет цвета шрифта").arg(request.className);
    }
    if (request.caption && control.metaObject()->indexOfProperty("Caption") < 0)
        return QStringLiteral("у %1 нет заголовка").arg(request.className);
    if (request.caption)
        control.setProperty("Caption", *request.caption);
    for (const auto& [name, value] : request.properties)
        if (const auto error = ApplyProperty(control, name, value, false))
            return error;
    for (const auto& [name, value] : request.state)
        if (const auto error = ApplyProperty(control, name, value, true))
            return error;
    return std::nullopt;
}

int RenderToPng(const RenderRequest& request, QString& message) {
    const std::unique_ptr<QWidget> control = CreateControl(request.className);
    control->resize(request.size);
    if (const auto error = ApplyRequest(*control, request)) {
        message = *error;
        return RenderExitUsage;
    }
    QImage image(request.size, QImage::Format_RGB32);
    image.fill(Qt::black);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!image.save(request.output, "PNG")) {
        message = QStringLiteral("не удаётся записать %1").arg(request.output);
        return RenderExitFailure;
    }
    return RenderExitOk;
}
