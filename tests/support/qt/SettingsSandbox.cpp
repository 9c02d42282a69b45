/*
 * Sends QSettings' system-scope and user-scope paths, for both native and INI formats, into two
 * folders of a temporary directory the sandbox owns. On destruction they point at a path that does
 * not exist. The helpers build <scope folder>/Zadizara/Duzivir.conf, and the Make methods put a
 * directory or a plain file where QSettings expects its file or folder.
 */
#include "SettingsSandbox.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <stdexcept>

namespace {

// Example: with temporary directory T and scope "user" this gives T/user/Zadizara; callers append
// the file name.
QString StoreDir(const TempDir& dir, const char* scope) {
    return QString::fromStdString(dir.file(scope)) + QStringLiteral("/Zadizara");
}

// Throws std::runtime_error naming the path if the file cannot be opened or if fewer bytes than
// given are written.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

SettingsSandbox::SettingsSandbox() {
    // Both formats are redirected, so either one that the code under test opens lands in the
    // sandbox.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::SystemScope, QString::fromStdString(dir_.file("machine")));
        QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(dir_.file("user")));
    }
}

SettingsSandbox::~SettingsSandbox() {
    // Nothing may fall through to the real stores after the sandbox is gone.
    const QString nowhere = QStringLiteral("/nonexistent/duzivir-settings");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::SystemScope, nowhere);
        QSettings::setPath(format, QSettings::UserScope, nowhere);
    }
}

QString SettingsSandbox::MachineFile() const {
    return StoreDir(dir_, "machine") + QStringLiteral("/Duzivir.conf");
}

QString SettingsSandbox::UserFile() const {
    return StoreDir(dir_, "user") + QStringLiteral("/Duzivir.conf");
}

void SettingsSandbox::MakeMachineUnreadable() const {
    if (!QDir().mkpath(MachineFile()))
        throw std::runtime_error("cannot block the machine store");
}

// The scope folder is made first so the plain file can sit where the Zadizara folder belongs.
void SettingsSandbox::MakeMachineUnwritable() const {
    QDir().mkpath(QString::fromStdString(dir_.file("machine")));
    Write(StoreDir(dir_, "machine"), "not a directory");
}

void SettingsSandbox::MakeUserUnwritable() const {
    QDir().mkpath(QString::fromStdString(dir_.file("user")));
    Write(StoreDir(dir_, "user"), "not a directory");
}

void SettingsSandbox::WriteMachineFile(const QByteArray& ini) const {
    QDir().mkpath(StoreDir(dir_, "machine"));
    Write(MachineFile(), ini);
}
