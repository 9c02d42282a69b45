/*
 * Computes the places the office itself picks for its pipe sockets and its single-instance socket,
 * so that this program can find them.
 */
#include "OfficePlaces.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QUrl>
#include <unistd.h>

namespace office_places {

// access checks the rights of the real user id.
QString PipeBase() {
    for (const char* base : {"/tmp", "/var/tmp"})
        if (::access(base, W_OK) == 0)
            return QString::fromLatin1(base);
    return {};
}

QString PipePrefix() {
    return QStringLiteral("OSL_PIPE_%1_").arg(::getuid());
}

QString ProfileUrl(const QString& profileDir) {
    const QFileInfo profile(profileDir);
    const QString parent = QFileInfo(profile.absolutePath()).canonicalFilePath();
    return QUrl::fromLocalFile((parent.isEmpty() ? profile.absolutePath() : parent) + u'/' +
                               profile.fileName())
        .toString(QUrl::FullyEncoded);
}

QString InstanceSocket(const QString& base, const QString& profileUrl) {
    // The digest of the address's UTF-16 code units, each byte in hexadecimal without a leading zero.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(profileUrl.utf16()), profileUrl.size() * 2),
        QCryptographicHash::Md5);
    QString name = base + u'/' + PipePrefix() + QStringLiteral("SingleOfficeIPC_");
    // No zero padding is added, so a byte 0x0a gives "a" and the name's length varies with the
    // digest.
    for (const char byte : digest)
        name += QString::number(quint8(byte), 16);
    return name;
}

} // namespace office_places
