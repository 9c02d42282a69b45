#pragma once

#include "CallThread.h"
#include "platform/Automation.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <mutex>
#include <rtl/ref.hxx>

namespace office {

namespace uno = com::sun::star::uno;
namespace css = com::sun::star;
template <typename Interface>
using Ref = uno::Reference<Interface>;

rtl::OUString ToUno(const QString& text);
QString FromUno(const rtl::OUString& text);

class SocketConnection;

// A connection to one running office over a socket connected to it. Calls into the office run on a thread
// of the session's own and are waited for with a deadline; a call that does not answer in time closes the
// session, which makes every call still waiting fail at once.
class OfficeSession {
public:
    // Takes over `socket`, connected to the office, and reaches the office's desktop through it. Throws
    // Error(CallTimedOut) when the office does not answer within `wait`, Error(ServerUnavailable) when the
    // connection ends first.
    OfficeSession(const Ref<uno::XComponentContext>& local, int socket, const QString& description,
                  std::chrono::milliseconds wait);
    ~OfficeSession();
    OfficeSession(const OfficeSession&) = delete;
    OfficeSession& operator=(const OfficeSession&) = delete;

    // Runs `call` in the session's thread and gives its result. The office's exceptions become
    // Error(CallFailed) with the office's message, or Error(ServerUnavailable) once the connection is gone.
    // `call` must own what it uses: it may outlive the wait.
    template <typename Call>
    std::invoke_result_t<Call> Run(Call call);

    // Whether the office still answers.
    bool Alive();
    // Asks the office to end, as it then cleans up after itself; failures are ignored.
    void Terminate();
    // Ends the connection: calls in progress and later ones fail.
    void Close();
    const Ref<css::frame::XDesktop2>& Desktop() const { return desktop_; }

private:
    void Bridge(const Ref<uno::XComponentContext>& local);
    [[noreturn]] void Fail(const uno::Exception& failure, bool disposed);

    std::chrono::milliseconds wait_;
    rtl::Reference<SocketConnection> connection_;
    std::mutex mutex_;
    Ref<css::lang::XComponent> bridge_; // under mutex_
    std::atomic<bool> closed_ = false;
    Ref<css::frame::XDesktop2> desktop_;
    CallThread thread_; // last: ends first, after Close() has released any call still waiting
};

template <typename Call>
std::invoke_result_t<Call> OfficeSession::Run(Call call) {
    if (closed_)
        throw automation::Error(automation::ServerUnavailable,
                                QStringLiteral("The connection to the office is closed"));
    auto result = thread_.Post([this, call = std::move(call)]() mutable {
        try {
            return call();
        } catch (const css::lang::DisposedException& failure) {
            Fail(failure, true);
        } catch (const uno::Exception& failure) {
            Fail(failure, false);
        }
    });
    if (result.wait_for(wait_) == std::future_status::timeout) {
        Close();
        throw automation::Error(automation::CallTimedOut,
                                QStringLiteral("The office did not answer within %1 ms").arg(wait_.count()));
    }
    return result.get();
}

} // namespace office
