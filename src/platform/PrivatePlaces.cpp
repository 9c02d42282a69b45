/*
 * Creates owner-only directories under a shared parent, and connects to Unix sockets only after
 * checking who owns them and who listens on them. MakePrivateDirectory tries the wanted name and
 * then random names from UnguessableName. It never adopts anything already at a name, and after
 * mkdir it tightens and verifies the mode; an optional callback can veto each new directory.
 * ConnectToOwnListener checks the socket file's type and owner with lstat and connects without
 * blocking. It then checks the listener's credentials against this user and the given process
 * group before handing back a blocking descriptor.
 */
#include "PrivatePlaces.h"

#include "Log.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Names tried before giving up: each is taken only by a collision or by someone who reads this process.
constexpr int NameAttempts = 8;

} // namespace

QString UnguessableName() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Four 32-bit words are 16 bytes, and hex gives two digits per byte, so the name is 32
    // characters.
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

QString MakePrivateDirectory(const QString& parent, const QString& prefix, const QString& wanted,
                             QString& error, const std::function<bool(const QString& directory)>& usable) {
    QString name = wanted.isEmpty() ? UnguessableName() : wanted;
    // With wanted "run", "run" is tried first and then up to seven random names; with wanted
    // empty, all eight names are random.
    for (int attempt = 0; attempt < NameAttempts; ++attempt, name = UnguessableName()) {
        const QString path = parent + u'/' + prefix + name;
        const QByteArray encoded = QFile::encodeName(path);
        // mkdir fails with EEXIST for any existing entry, symbolic links included, so whatever is
        // already there is never taken over.
        if (::mkdir(encoded.constData(), 0700) != 0) {
            if (errno != EEXIST) {
                error = QStringLiteral("%1 cannot be made: %2").arg(path, qt_error_string(errno));
                return {};
            }
            qCWarning(lcPrinting) << "Something not made by this program is at" << path
                                  << "; another name is taken";
            continue;
        }
        // The mode asked for is narrowed by the file-creation mask only; made exact whatever the mask.
        struct stat status {};
        // lstat is used rather than stat, so a link put in place would be seen. Masking with 07777
        // also catches set-id and sticky bits, which an exact 0700 must not have.
        if (::chmod(encoded.constData(), 0700) != 0 || ::lstat(encoded.constData(), &status) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 07777) != 0700) {
            error = QStringLiteral("%1 cannot be made private to this user").arg(path);
            return {};
        }
        // A refused directory is still empty here, so rmdir is enough to remove it before the next
        // name is tried.
        if (usable && !usable(path)) {
            ::rmdir(encoded.constData());
            continue;
        }
        return path;
    }
    error = QStringLiteral("No free name for a directory in ") + parent;
    return {};
}

OwnConnection ConnectToOwnListener(const QString& path, pid_t group) {
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    // sun_path must also hold the terminating NUL, so a path exactly as long as sun_path is
    // refused.
    if (size_t(encoded.size()) >= sizeof address.sun_path)
        return {-1, false, QStringLiteral("The socket's path is too long: ") + path};
    struct stat status {};
    if (::lstat(encoded.constData(), &status) != 0)
        return {-1, false, QStringLiteral("Nothing listens at ") + path};
    // foreign is set only when something is present but is not ours, so a caller can stop retrying
    // instead of waiting for a listener.
    if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid())
        return {-1, true, QStringLiteral("%1 is not a socket of this user's").arg(path)};

    // Being non-blocking, connect returns at once instead of waiting when the listener cannot take
    // the connection yet.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return {-1, false, QStringLiteral("No socket: ") + qt_error_string(errno)};
    address.sun_family = AF_UNIX;
    encoded.toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Refused, or the listener's queue is full: not (yet) listening.
        const QString reason =
            QStringLiteral("%1 does not take connections: %2").arg(path, qt_error_string(errno));
        ::close(fd);
        return {-1, false, reason};
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    // The listener must run as this user and sit in the given process group; a listener of this
    // user that belongs to another program is rejected.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid() ||
        ::getpgid(peer.pid) != group) {
        ::close(fd);
        return {-1, true,
                QStringLiteral("The process listening at %1 (%2 of user %3) is not this program's")
                    .arg(path)
                    .arg(peer.pid)
                    .arg(peer.uid)};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Non-blocking mode was cleared just above, so the caller gets the blocking descriptor the
    // header promises.
    return {fd, false, {}};
}
