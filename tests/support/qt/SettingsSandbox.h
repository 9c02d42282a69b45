#pragma once

#include "TempDir.h"

#include <QString>

// Points QSettings' machine and user stores into a fresh temporary directory for its lifetime,
// and can make either store fail the way a locked-down machine does.
class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();

    // Where QSettings(scope, "Zadizara", "Duzivir") keeps its file.
    QString MachineFile() const;
    QString UserFile() const;

    // A directory where the store's file should be: it can be neither read nor written.
    void MakeMachineUnreadable() const;
    // A plain file where the store's directory should be: nothing can be created there.
    void MakeMachineUnwritable() const;
    void MakeUserUnwritable() const;

    void WriteMachineFile(const QByteArray& ini) const;

private:
    TempDir dir_;
};
