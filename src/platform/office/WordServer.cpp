/*
 * Registers a Word automation server backed by an office link that this scope owns. The two
 * factories registered differ only in the link method they use: one attaches to the office already
 * started and the other starts one. Each wraps the resulting session in a new application object.
 * The factories hold only a weak pointer to the link, so once the scope is gone they throw
 * ServerUnavailable instead of reaching a destroyed link.
 */
#include "WordServer.h"

#include "OfficeLink.h"
#include "WordObjects.h"

WordServerScope::WordServerScope(automation::ServerRegistry& registry, const OfficeSettings& settings)
    : link_(std::make_shared<office::OfficeLink>(settings)) {
    // The office's runtime finds its own bootstrap settings only through this.
    if (!qEnvironmentVariableIsSet("URE_BOOTSTRAP"))
        qputenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" LIBREOFFICE_PROGRAM_DIR "/fundamentalrc");
    using Connect = std::shared_ptr<office::OfficeSession> (office::OfficeLink::*)();
    // The member function pointer picks Attach or Start at registration, so one lambda shape
    // serves both factories.
    const auto serve = [link = std::weak_ptr(link_)](Connect connect) {
        return [link, connect]() -> automation::ObjectRef {
            const auto alive = link.lock();
            // The registry may still call a factory after the scope has ended, and the weak
            // pointer then fails to lock.
            if (!alive)
                throw automation::Error(automation::ServerUnavailable,
                                        automation::WordApplicationProgId +
                                            QStringLiteral(" is no longer served"));
            // A session error from Attach or Start passes to the caller, and no application object
            // is made.
            return office::MakeWordApplication(((*alive).*connect)());
        };
    };
    registry.Register(automation::WordApplicationProgId,
                      {serve(&office::OfficeLink::Attach), serve(&office::OfficeLink::Start)});
}

WordServerScope::~WordServerScope() = default;

// Forwarded to the link.
long long WordServerScope::StartedOffice() const {
    return link_->StartedOffice();
}
