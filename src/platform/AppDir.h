#pragma once

#include <QString>

// The directory part of an executable's path in native separators, always ending in the
// directory separator (a root keeps its single separator).
QString AppDirOf(const QString& executablePath);

// The directory of the running executable itself, symbolic links resolved.
QString RunningAppDir();
