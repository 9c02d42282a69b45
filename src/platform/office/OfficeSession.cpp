/*
 * Carries the office's remote protocol over a socket descriptor handed in by the caller, and
 * reaches the office's desktop through a bridge built on it. The constructor does the bridge
 * building and desktop lookup through Run, so it runs on the session's call thread and is bounded
 * by the same wait as every later call. Bridge and Close share mutex_ and closed_, so a bridge
 * made after Close has begun is disposed at once instead of being kept. Fail turns the office's
 * exceptions into automation errors. A DisposedException also marks the session closed, so later
 * calls fail before anything is posted.
 */
#include "OfficeSession.h"

#include <atomic>
#include <cerrno>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/XConnection.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <cppuhelper/implbase1.hxx>
#include <sys/socket.h>
#include <unistd.h>

namespace office {

using automation::Error;

// Both sides hold 16-bit UTF-16 code units, so the text passes unit for unit with no conversion;
// the length is a count of units, not of characters.
rtl::OUString ToUno(const QString& text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), sal_Int32(text.size()));
}

QString FromUno(const rtl::OUString& text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

// The office's protocol over a socket this program connected and checked itself, instead of one the office's
// runtime would open by name.
class SocketConnection : public cppu::WeakImplHelper1<css::connection::XConnection> {
public:
    // The object owns `fd` from here on: the destructor closes it, and close() only shuts it down.
    SocketConnection(int fd, rtl::OUString description) : fd_(fd), description_(std::move(description)) {}
    ~SocketConnection() override { ::close(fd_); }

    // Reads exactly `count` bytes; fewer only once the connection has ended.
    sal_Int32 SAL_CALL read(uno::Sequence<sal_Int8>& bytes, sal_Int32 count) override {
        // After close() a read throws instead of touching a descriptor that is only shut down.
        if (closed_)
            throw css::io::IOException("The connection is closed");
        // The sequence is sized for the full request and shrunk to what arrived. For example, 100
        // bytes are asked for and the peer ends after 40: the sequence holds 40 and 40 is
        // returned.
        bytes.realloc(count);
        sal_Int32 got = 0;
        while (got < count) {
            const ssize_t n = ::recv(fd_, bytes.getArray() + got, size_t(count - got), 0);
            // A signal interrupting recv is not an end; the same read is tried again.
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the peer has closed. Any other error also ends the loop, so the caller
            // gets the partial count rather than an exception.
            if (n <= 0)
                break;
            got += sal_Int32(n);
        }
        bytes.realloc(got);
        return got;
    }

    // send may take only part of the bytes, so it loops until every byte of the sequence is sent.
    // An interrupted send is retried.
    void SAL_CALL write(const uno::Sequence<sal_Int8>& bytes) override {
        if (closed_)
            throw css::io::IOException("The connection is closed");
        sal_Int32 sent = 0;
        while (sent < bytes.getLength()) {
            const ssize_t n =
                ::send(fd_, bytes.getConstArray() + sent, size_t(bytes.getLength() - sent), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw css::io::IOException("The office's connection ended while writing");
            sent += sal_Int32(n);
        }
    }

    // Nothing is buffered here: each write hands all its bytes to send before it returns.
    void SAL_CALL flush() override {}

    // Wakes whatever waits on the socket; the descriptor is let go with the object, so that no reader can
    // find it reused.
    void SAL_CALL close() override {
        // exchange lets only the first caller shut the socket down, even when close() comes from
        // several threads at once.
        if (!closed_.exchange(true))
            ::shutdown(fd_, SHUT_RDWR);
    }

    rtl::OUString SAL_CALL getDescription() override { return description_; }

private:
    const int fd_;
    const rtl::OUString description_;
    // Atomic because close() may run on another thread while a read is blocked in recv.
    std::atomic<bool> closed_ = false;
};

// connection_ is made before the body, so the socket belongs to the session before anything can
// fail.
OfficeSession::OfficeSession(const Ref<uno::XComponentContext>& local, int socket, const QString& description,
                             std::chrono::milliseconds wait)
    : wait_(wait), connection_(new SocketConnection(socket, ToUno(description))) {
    // A timeout here closes the session and throws CallTimedOut out of the constructor. The lambda
    // holds its own copy of `local`.
    desktop_ = Run([this, local] {
        Bridge(local);
        // When Close came first, bridge_ is empty and the query throws, so construction fails
        // instead of going on without a bridge.
        const Ref<css::bridge::XBridge> bridge(bridge_, uno::UNO_QUERY_THROW);
        // The office publishes its component context under this name on the bridge, and the
        // desktop is then made in that remote context.
        const Ref<uno::XComponentContext> context(bridge->getInstance("StarOffice.ComponentContext"),
                                                  uno::UNO_QUERY_THROW);
        return css::frame::Desktop::create(context);
    });
}

// The desktop reference is let go first, while the bridge it travels over still stands. thread_,
// declared last, ends after this body has run.
OfficeSession::~OfficeSession() {
    desktop_.clear();
    Close();
}

// The bridge has no name, and a null instance provider means this side offers the office no
// objects of its own.
void OfficeSession::Bridge(const Ref<uno::XComponentContext>& local) {
    const Ref<css::lang::XComponent> bridge(
        css::bridge::BridgeFactory::create(local)->createBridge(
            "", "urp", Ref<css::connection::XConnection>(connection_.get()), nullptr),
        uno::UNO_QUERY_THROW);
    // Close may have run while the bridge was being made; it could not see this bridge, so the
    // bridge is disposed here instead of being stored.
    const std::lock_guard lock(mutex_);
    if (closed_)
        bridge->dispose();
    else
        bridge_ = bridge;
}

// After a disposal, closed_ makes every later Run throw ServerUnavailable without posting a call.
void OfficeSession::Fail(const uno::Exception& failure, bool disposed) {
    if (disposed) {
        closed_ = true;
        throw Error(automation::ServerUnavailable,
                    QStringLiteral("The connection to the office is gone: ") + FromUno(failure.Message));
    }
    throw Error(automation::CallFailed, FromUno(failure.Message));
}

// One round trip to the desktop. Any Error counts as no answer, including a timeout, and a timeout
// has already closed the session.
bool OfficeSession::Alive() {
    try {
        // The desktop is copied into the call, so the call owns what it uses.
        Run([desktop = desktop_] { return desktop->getName(); });
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Errors are swallowed, so Terminate never throws, whether the session is closed, times out or
// loses its connection.
void OfficeSession::Terminate() {
    try {
        Run([desktop = desktop_] { return desktop->terminate(); });
    } catch (const Error&) {
        // The office may end before it answers.
    }
}

// The bridge is taken out under the lock, so only one caller disposes it. It is disposed outside
// the lock, so Bridge is not held up while that runs.
void OfficeSession::Close() {
    Ref<css::lang::XComponent> bridge;
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        bridge = bridge_;
        bridge_.clear();
    }
    // Ends a connection whose bridge is not made yet as well.
    connection_->close();
    // bridge is empty when it was never made, or when an earlier Close already took it.
    if (bridge.is())
        bridge->dispose();
}

} // namespace office
