#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

// What is at a path, the path itself if it is a link.
struct PathStatus {
    bool exists = false;
    uid_t owner = 0;
    mode_t mode = 0;
};

inline PathStatus StatusOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_uid, status.st_mode};
}
