/*
 * Derives the program directory, with a trailing separator, from an executable path.
 */
#include "AppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString AppDirOf(const QString& executablePath) {
    QString dir = QDir::toNativeSeparators(QFileInfo(executablePath).absolutePath());
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

QString RunningAppDir() {
    const QString path = QCoreApplication::applicationFilePath();
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath gives an empty string when the path cannot be resolved; the raw path is
    // used then.
    return AppDirOf(resolved.isEmpty() ? path : resolved);
}
