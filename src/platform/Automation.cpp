/*
 * Implements the shared parts of late-bound automation: spotting the omitted-argument marker,
 * describing variants for messages, the call shapes over Object::Invoke, and the registry mapping
 * identifiers to attach and start factories. Failures found here are thrown as Error with a code
 * saying their kind.
 */
#include "platform/Automation.h"

namespace automation {

bool IsMissing(const Variant& value) {
    const auto* error = std::get_if<ErrorValue>(&value);
    return error && error->code == ParamNotFound;
}

QString Describe(const Variant& value) {
    struct Describer {
        QString operator()(std::monostate) const { return QStringLiteral("Empty"); }
        QString operator()(bool b) const { return b ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(std::int32_t i) const { return QString::number(i); }
        QString operator()(const QString& s) const { return u'"' + s + u'"'; }
        QString operator()(const ObjectRef&) const { return QStringLiteral("Object"); }
        QString operator()(ErrorValue e) const {
            // The code is cast to unsigned and printed as eight zero-padded upper-case hex digits,
            // so ParamNotFound reads "Error 80020004" rather than a negative number.
            return QStringLiteral("Error ") +
                   QStringLiteral("%1")
                       .arg(static_cast<std::uint32_t>(e.code), 8, 16, QLatin1Char('0'))
                       .toUpper();
        }
    };
    return std::visit(Describer{}, value);
}

Error::Error(std::int32_t code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code) {}

Variant Call(Object& object, const QString& member, const std::vector<Variant>& args) {
    return object.Invoke(member, InvokeKind::Method, args);
}

Variant Get(Object& object, const QString& member) {
    // Asks for the member as either a property read or an argument-less method call; the object
    // decides which applies.
    return object.Invoke(member, InvokeKind::MethodOrPropertyGet, {});
}

void Put(Object& object, const QString& member, const Variant& value) {
    // The value travels as the only argument; whatever Invoke returns is dropped.
    object.Invoke(member, InvokeKind::PropertyPut, {value});
}

ObjectRef AsObject(const Variant& value, const QString& member) {
    const auto* object = std::get_if<ObjectRef>(&value);
    // A variant of another kind and a null object reference are both refused.
    if (!object || !*object)
        throw Error(TypeMismatch, member + QStringLiteral(" did not give an object"));
    return *object;
}

void ServerRegistry::Register(const QString& progId, ServerFactory factory) {
    // A later registration under the same identifier replaces the earlier one.
    factories_[progId] = std::move(factory);
}

const ServerFactory& ServerRegistry::Find(const QString& progId) const {
    const auto found = factories_.find(progId);
    if (found == factories_.end())
        throw Error(ClassNotRegistered, QStringLiteral("No server is registered as ") + progId);
    return found->second;
}

ObjectRef ServerRegistry::Attach(const QString& progId) const {
    const ServerFactory& factory = Find(progId);
    // An empty function means that way is not offered: ServerUnavailable, unlike
    // ClassNotRegistered from Find for an unknown identifier.
    if (!factory.attach)
        throw Error(ServerUnavailable, progId + QStringLiteral(" cannot be attached to"));
    return factory.attach();
}

ObjectRef ServerRegistry::Start(const QString& progId) const {
    const ServerFactory& factory = Find(progId);
    if (!factory.start)
        throw Error(ServerUnavailable, progId + QStringLiteral(" cannot be started"));
    return factory.start();
}

} // namespace automation
