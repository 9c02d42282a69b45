#pragma once

#include <QString>
#include <functional>
#include <sys/types.h>

// Places of this user's alone: what other users may have put where this program looks is never used.

// 32 hexadecimal digits from the system's random source: a name nobody can guess ahead.
QString UnguessableName();

// Makes a new directory `parent`/`prefix``name`, of mode 0700, owned by this user, and gives its path. The
// name is `wanted` or, when that is empty or something is already there, an unguessable one; whatever was
// there is left alone and logged. A directory that `usable` refuses is removed and another name taken.
// Empty, with the reason in `error`, when no directory can be made.
QString MakePrivateDirectory(const QString& parent, const QString& prefix, const QString& wanted,
                             QString& error,
                             const std::function<bool(const QString& directory)>& usable = {});

// A connection to the Unix socket at `path`, made only when the socket is this user's and the process
// listening on it belongs to process group `group`.
struct OwnConnection {
    int fd = -1;          // connected and blocking, closed on exec; -1 when not connected
    bool foreign = false; // something else is at the place: a file, someone else's socket or listener
    QString reason;       // why not connected
};
OwnConnection ConnectToOwnListener(const QString& path, pid_t group);
