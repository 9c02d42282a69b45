#include "Identity.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Organization = QStringLiteral("Zadizara");
const QString Product = QStringLiteral("Duzivir");
const QString FirstNameValue = QStringLiteral("FirstName");
const QString SecondNameValue = QStringLiteral("SecondName");
const QString PatronymicValue = QStringLiteral("Patronymic");

// Whether the settings file could be written or created, checked without creating anything
// (QSettings::isWritable creates the missing directories).
bool CanWrite(const QString& path) {
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile() && file.isWritable();
    QString ancestor = file.absolutePath();
    while (!QFileInfo::exists(ancestor)) {
        const QString parent = QFileInfo(ancestor).path();
        if (parent == ancestor)
            return false;
        ancestor = parent;
    }
    const QFileInfo existing(ancestor);
    return existing.isDir() && existing.isWritable();
}

bool WriteTo(QSettings& store, const TUserInfo& user) {
    if (!CanWrite(store.fileName()))
        return false;
    store.setValue(FirstNameValue, QString::fromStdString(user.FirstName));
    store.setValue(SecondNameValue, QString::fromStdString(user.SecondName));
    store.setValue(PatronymicValue, QString::fromStdString(user.Patronymic));
    store.sync();
    return store.status() == QSettings::NoError;
}

std::string ReadValue(const QSettings& store, const QString& name) {
    return store.value(name).toString().toStdString();
}

} // namespace

void ReadIdentity(TUserInfo& user) {
    // The store the names are written to is the one read: the machine's where it is writable,
    // otherwise the user's own, which falls back on the machine's for values it lacks.
    const QSettings machine(QSettings::SystemScope, Organization, Product);
    const QSettings own(QSettings::UserScope, Organization, Product);
    const QSettings& store = CanWrite(machine.fileName()) ? machine : own;
    user.FirstName = ReadValue(store, FirstNameValue);
    user.SecondName = ReadValue(store, SecondNameValue);
    user.Patronymic = ReadValue(store, PatronymicValue);
}

void WriteIdentity(const TUserInfo& user) {
    QSettings machine(QSettings::SystemScope, Organization, Product);
    if (WriteTo(machine, user))
        return;
    QSettings own(QSettings::UserScope, Organization, Product);
    WriteTo(own, user);
}
