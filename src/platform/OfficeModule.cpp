/*
 * Loads the office module with dlopen the first time an Attach or Start of Word.Application is
 * asked for, and hands those calls on to the registry the module filled. The constructor registers
 * two forwarding factories that hold only a weak reference to the shared Served state. A factory
 * called after the loader is gone therefore throws ServerUnavailable. Served's mutex serialises
 * loading and reading the started office. A failed load throws and leaves the service null, so the
 * next call loads again.
 */
#include "OfficeModule.h"

#include "Log.h"

#include <QFile>
#include <QStandardPaths>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>

using automation::Error;
using automation::ObjectRef;
using automation::ServerRegistry;

QString OfficeSettings::DefaultProfileStore() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // When there is no cache location, the store is empty and no profile is kept.
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/duzivir");
}

struct WordServerLoader::Served {
    QString modulePath;
    OfficeSettings settings;
    // Where the module registers its server; its factories are the module's code.
    ServerRegistry registry;
    // Declared after the registry: ends the module's office before the factories go.
    std::unique_ptr<OfficeService> service; // set once, under `loading`
    std::mutex loading;

    // The lock makes concurrent first calls load only once; the registry is returned only after
    // the module has served into it.
    const ServerRegistry& Loaded() {
        const std::lock_guard lock(loading);
        if (!service)
            Load();
        return registry;
    }

    void Load() {
        const QByteArray path = QFile::encodeName(modulePath);
        // Only a regular file is opened: a FIFO would block the open.
        struct stat status {};
        // stat follows links, so a link to a regular file is accepted.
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
        // The module registers its factories into this Served's own registry, not the program's,
        // and the forwarded Attach or Start is then resolved there.
        service.reset(entry(registry, settings));
        if (!service)
            Fail(QStringLiteral("it serves nothing"));
    }

    // The thrown message carries the path and reason; the warning also keeps them in the log for
    // the administrator.
    [[noreturn]] void Fail(const QString& reason) const {
        qCWarning(lcPrinting).noquote() << "The office module" << modulePath << "cannot be used:" << reason;
        throw Error(automation::ClassNotRegistered,
                    QStringLiteral("LibreOffice is not installed or cannot be used (%1): %2")
                        .arg(modulePath, reason));
    }
};

WordServerLoader::WordServerLoader(ServerRegistry& registry, QString modulePath, OfficeSettings settings)
    : served_(std::make_shared<Served>()) {
    served_->modulePath = std::move(modulePath);
    served_->settings = std::move(settings);
    using Obtain = ObjectRef (ServerRegistry::*)(const QString&) const;
    // A weak reference is held because the registry may keep these factories after the loader is
    // destroyed.
    const auto serve = [served = std::weak_ptr(served_)](Obtain obtain) {
        return [served, obtain]() -> ObjectRef {
            const auto alive = served.lock();
            if (!alive)
                throw Error(automation::ServerUnavailable,
                            automation::WordApplicationProgId + QStringLiteral(" is no longer served"));
            // Calls Attach or Start, chosen by the member pointer, on the module's registry;
            // `alive` keeps Served in existence for the whole call.
            return (alive->Loaded().*obtain)(automation::WordApplicationProgId);
        };
    };
    registry.Register(automation::WordApplicationProgId,
                      {serve(&ServerRegistry::Attach), serve(&ServerRegistry::Start)});
}

WordServerLoader::~WordServerLoader() = default;

long long WordServerLoader::StartedOffice() const {
    const std::lock_guard lock(served_->loading);
    // This is also 0 before any load has succeeded.
    return served_->service ? served_->service->StartedOffice() : 0;
}
