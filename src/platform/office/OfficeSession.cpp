#include "OfficeSession.h"

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>

namespace office {

using automation::Error;

rtl::OUString ToUno(const QString& text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), sal_Int32(text.size()));
}

QString FromUno(const rtl::OUString& text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

OfficeSession::OfficeSession(Ref<uno::XComponentContext> local, const QString& pipe,
                             std::chrono::milliseconds wait)
    : wait_(wait) {
    desktop_ = Run([this, local, name = ToUno(pipe)] {
        Connect(local, name);
        const Ref<css::bridge::XBridge> bridge(bridge_, uno::UNO_QUERY_THROW);
        const Ref<uno::XComponentContext> context(bridge->getInstance("StarOffice.ComponentContext"),
                                                  uno::UNO_QUERY_THROW);
        return css::frame::Desktop::create(context);
    });
}

OfficeSession::~OfficeSession() {
    desktop_.clear();
    Close();
}

void OfficeSession::Connect(const Ref<uno::XComponentContext>& local, const rtl::OUString& pipe) {
    Ref<css::connection::XConnection> connection;
    try {
        connection = css::connection::Connector::create(local)->connect("pipe,name=" + pipe);
    } catch (const css::connection::NoConnectException&) {
        throw Error(automation::ServerUnavailable,
                    QStringLiteral("No office listens on the pipe ") + FromUno(pipe));
    }
    const Ref<css::lang::XComponent> bridge(
        css::bridge::BridgeFactory::create(local)->createBridge("", "urp", connection, nullptr),
        uno::UNO_QUERY_THROW);
    const std::lock_guard lock(mutex_);
    if (closed_)
        bridge->dispose();
    else
        bridge_ = bridge;
}

void OfficeSession::Fail(const uno::Exception& failure, bool disposed) {
    if (disposed) {
        closed_ = true;
        throw Error(automation::ServerUnavailable,
                    QStringLiteral("The connection to the office is gone: ") + FromUno(failure.Message));
    }
    throw Error(automation::CallFailed, FromUno(failure.Message));
}

bool OfficeSession::Alive() {
    try {
        Run([desktop = desktop_] { return desktop->getName(); });
        return true;
    } catch (const Error&) {
        return false;
    }
}

void OfficeSession::Terminate() {
    try {
        Run([desktop = desktop_] { return desktop->terminate(); });
    } catch (const Error&) {
        // The office may end before it answers.
    }
}

void OfficeSession::Close() {
    Ref<css::lang::XComponent> bridge;
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        bridge = bridge_;
        bridge_.clear();
    }
    if (bridge.is())
        bridge->dispose();
}

} // namespace office
