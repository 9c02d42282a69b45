#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

// Late-bound automation: objects whose members are looked up by name when invoked, values passed as
// variants, and servers obtained by programmatic identifier ("Word.Application").
namespace automation {

// The automation code for "parameter not found": an argument passed with it counts as omitted, and the
// callee applies its own default.
constexpr std::int32_t ParamNotFound = static_cast<std::int32_t>(0x80020004u);
// Codes carried by failures that do not come from the callee itself.
constexpr std::int32_t UnknownName = static_cast<std::int32_t>(0x80020006u);
constexpr std::int32_t BadParamCount = static_cast<std::int32_t>(0x8002000Eu);
constexpr std::int32_t TypeMismatch = static_cast<std::int32_t>(0x80020005u);
constexpr std::int32_t ServerUnavailable = static_cast<std::int32_t>(0x800401E3u); // operation unavailable
constexpr std::int32_t ClassNotRegistered = static_cast<std::int32_t>(0x80040154u);
constexpr std::int32_t CallFailed = static_cast<std::int32_t>(0x80010105u);   // the server threw
constexpr std::int32_t CallTimedOut = static_cast<std::int32_t>(0x8001011Fu); // no answer in time

// The word processor's application object.
inline const QString WordApplicationProgId = QStringLiteral("Word.Application");

class Object;
using ObjectRef = std::shared_ptr<Object>;

// An error-code value; ErrorValue{ParamNotFound} is the omitted argument.
struct ErrorValue {
    std::int32_t code = 0;
    bool operator==(const ErrorValue&) const = default;
};

// Empty, Boolean, 32-bit integer, string, object or error code.
using Variant = std::variant<std::monostate, bool, std::int32_t, QString, ObjectRef, ErrorValue>;

// The value to pass for an omitted optional argument.
inline Variant Missing() {
    return ErrorValue{ParamNotFound};
}
bool IsMissing(const Variant& value);
// "Empty", "True", "42", "\"text\"", "Object", "Error 80020004": for messages and test records.
QString Describe(const Variant& value);

// A failed call: the code says what kind of failure, the message says what happened.
class Error : public std::runtime_error {
public:
    Error(std::int32_t code, const QString& message);
    std::int32_t code() const { return code_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    std::int32_t code_;
};

enum class InvokeKind { Method, PropertyGet, MethodOrPropertyGet, PropertyPut };

// An automation object. Invoke throws Error on every failure, unknown members included.
class Object {
public:
    virtual ~Object() = default;
    virtual Variant Invoke(const QString& member, InvokeKind kind, const std::vector<Variant>& args) = 0;
};

// The usual shapes of a call. Call and Get return the result; Get and Call of a value that must be an
// object throw Error(TypeMismatch) when it is not (see AsObject).
Variant Call(Object& object, const QString& member, const std::vector<Variant>& args = {});
Variant Get(Object& object, const QString& member);
void Put(Object& object, const QString& member, const Variant& value);
ObjectRef AsObject(const Variant& value, const QString& member);

// How one programmatic identifier is served: attach to a running instance, or start a new one. Either
// throws Error when it cannot give an object.
struct ServerFactory {
    std::function<ObjectRef()> attach;
    std::function<ObjectRef()> start;
};

// The servers known to this process, by programmatic identifier. The program registers its own at
// start; tests make a registry with theirs.
class ServerRegistry {
public:
    void Register(const QString& progId, ServerFactory factory);
    // Throw Error(ClassNotRegistered) for an identifier nobody registered.
    ObjectRef Attach(const QString& progId) const;
    ObjectRef Start(const QString& progId) const;

private:
    const ServerFactory& Find(const QString& progId) const;
    std::map<QString, ServerFactory> factories_;
};

} // namespace automation
