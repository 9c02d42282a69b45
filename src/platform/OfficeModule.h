#pragma once

#include "platform/Automation.h"

#include <QString>
#include <chrono>
#include <memory>

// How the office behind "Word.Application" is started and waited for. Each office runs for one program run,
// in a directory of this user's alone made for it (its pipe, its profile, its temporary files), and is
// ended, and its directory removed, when the program ends in any way.
struct OfficeSettings {
    // The office's launcher: a path, or a name looked up on PATH.
    QString Program = QStringLiteral("soffice");
    // The name of the office's directory; empty for an unguessable one, as is taken also when something is
    // already at the name given.
    QString RunName;
    // Where the profile of an office that started is kept, copied for the next office so that it starts
    // faster; empty to keep none.
    QString ProfileStore = DefaultProfileStore();
    // How long a started office may take until it answers, and how long any one call may take.
    std::chrono::milliseconds StartWait{30000};
    std::chrono::milliseconds CallWait{15000};

    // "duzivir" in the user's cache directory.
    static QString DefaultProfileStore();
};

// What the office module serves while it lives: "Word.Application" in the registry it was given.
class OfficeService {
public:
    virtual ~OfficeService() = default;
    // The process group of the office it started and still runs; 0 when there is none.
    virtual long long StartedOffice() const = 0;
};

// The office module's one entry point, exported as OfficeModuleEntry: serves "Word.Application" in
// `registry` until the service it gives is deleted; null when it cannot.
using OfficeModuleEntryFunction = OfficeService* (*)(automation::ServerRegistry& registry,
                                                     const OfficeSettings& settings) noexcept;
inline constexpr char OfficeModuleEntry[] = "duzivir_office_serve";
// The module's file name; the program has it beside itself.
inline const QString OfficeModuleFile = QStringLiteral("duzivir-office.so");

// Serves "Word.Application" from the office module, the only part of the program that needs the office's
// own libraries: registers the server at once and loads the module on the first Attach or Start, so the
// program runs where the office is missing. A module that cannot be loaded makes that Attach or Start throw
// Error(ClassNotRegistered), as an office that cannot start does; the next one tries again. The office the
// module started ends when this ends; the module stays loaded, as objects it made may outlive this.
class WordServerLoader {
public:
    WordServerLoader(automation::ServerRegistry& registry, QString modulePath, OfficeSettings settings = {});
    ~WordServerLoader();
    WordServerLoader(const WordServerLoader&) = delete;
    WordServerLoader& operator=(const WordServerLoader&) = delete;

    // The process group of the office the module started and still runs; 0 when there is none.
    long long StartedOffice() const;

private:
    struct Served;
    std::shared_ptr<Served> served_;
};
