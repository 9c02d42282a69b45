#include "OfficeModule.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

using automation::Error;
using automation::ObjectRef;
using automation::ServerRegistry;

OfficeSettings OfficeSettings::ForUser() {
    OfficeSettings settings;
    const QString user = QString::number(::getuid());
    settings.PipeName = QStringLiteral("duzivir-office-") + user;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    settings.ProfileDir = cache.isEmpty() ? QDir::tempPath() + QStringLiteral("/duzivir-office-") + user
                                          : cache + QStringLiteral("/duzivir/office");
    return settings;
}

struct WordServerLoader::Served {
    QString modulePath;
    OfficeSettings settings;
    // Where the module registers its server; its factories are the module's code.
    ServerRegistry registry;
    // Declared after the registry: ends the module's office before the factories go.
    std::unique_ptr<OfficeService> service;

    const ServerRegistry& Loaded() {
        if (!service)
            Load();
        return registry;
    }

    void Load() {
        const QByteArray path = QFile::encodeName(modulePath);
        // Only a regular file is opened: a FIFO would block the open.
        struct stat status {};
        if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
            Fail(QStringLiteral("missing or not a regular file"));
        void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            Fail(QString::fromLocal8Bit(::dlerror()));
        const auto entry = reinterpret_cast<OfficeModuleEntryFunction>(::dlsym(module, OfficeModuleEntry));
        if (!entry) {
            const QString reason = QString::fromLocal8Bit(::dlerror());
            ::dlclose(module);
            Fail(reason);
        }
        service.reset(entry(registry, settings));
        if (!service)
            Fail(QStringLiteral("it serves nothing"));
    }

    [[noreturn]] void Fail(const QString& reason) const {
        throw Error(automation::ClassNotRegistered,
                    QStringLiteral("LibreOffice is not installed or cannot be used (%1): %2")
                        .arg(modulePath, reason));
    }
};

WordServerLoader::WordServerLoader(ServerRegistry& registry, QString modulePath, OfficeSettings settings)
    : served_(std::make_shared<Served>(Served{std::move(modulePath), std::move(settings), {}, {}})) {
    using Obtain = ObjectRef (ServerRegistry::*)(const QString&) const;
    const auto serve = [served = std::weak_ptr(served_)](Obtain obtain) {
        return [served, obtain]() -> ObjectRef {
            const auto alive = served.lock();
            if (!alive)
                throw Error(automation::ServerUnavailable,
                            automation::WordApplicationProgId + QStringLiteral(" is no longer served"));
            return (alive->Loaded().*obtain)(automation::WordApplicationProgId);
        };
    };
    registry.Register(automation::WordApplicationProgId,
                      {serve(&ServerRegistry::Attach), serve(&ServerRegistry::Start)});
}

WordServerLoader::~WordServerLoader() = default;

long long WordServerLoader::StartedOffice() const {
    return served_->service ? served_->service->StartedOffice() : 0;
}
