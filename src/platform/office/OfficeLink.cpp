#include "OfficeLink.h"

#include <QDeadlineTimer>
#include <QUrl>
#include <cppuhelper/bootstrap.hxx>
#include <csignal>
#include <unistd.h>

namespace office {

using automation::Error;

namespace {

// How long an office asked to end may take before it is killed.
constexpr int EndWaitMs = 10000;
// The pause between two attempts to reach a starting office.
constexpr int RetryMs = 20;

void KillGroup(QProcess& process) {
    if (process.state() != QProcess::NotRunning)
        ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(EndWaitMs);
}

} // namespace

OfficeLink::OfficeLink(OfficeSettings settings) : settings_(std::move(settings)) {}

OfficeLink::~OfficeLink() {
    Drop(true);
    if (local_.is())
        Ref<css::lang::XComponent>(local_, uno::UNO_QUERY_THROW)->dispose();
}

const Ref<uno::XComponentContext>& OfficeLink::Local() {
    if (!local_.is()) {
        try {
            local_ = cppu::defaultBootstrap_InitialComponentContext();
        } catch (const uno::Exception& failure) {
            throw Error(automation::ClassNotRegistered,
                        QStringLiteral("The office's runtime cannot start: ") + FromUno(failure.Message));
        }
    }
    return local_;
}

std::shared_ptr<OfficeSession> OfficeLink::LiveSession() {
    if (session_ && !session_->Alive())
        Drop(false);
    return session_;
}

std::shared_ptr<OfficeSession> OfficeLink::Attach() {
    if (auto session = LiveSession())
        return session;
    session_ = std::make_shared<OfficeSession>(Local(), settings_.PipeName, settings_.CallWait);
    return session_;
}

std::shared_ptr<OfficeSession> OfficeLink::Start() {
    if (auto session = LiveSession())
        return session;
    const auto& local = Local();
    const QDeadlineTimer deadline(settings_.StartWait);

    process_ = std::make_unique<QProcess>();
    process_->setProgram(settings_.Program);
    process_->setArguments(
        {QStringLiteral("-env:UserInstallation=") +
             QUrl::fromLocalFile(settings_.ProfileDir).toString(QUrl::FullyEncoded),
         QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
         QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
         QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(settings_.PipeName)});
    // The office reads its own bootstrap settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("URE_BOOTSTRAP"));
    process_->setProcessEnvironment(environment);
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    // The launcher and the office it runs form one group, ended together.
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
    process_->start();
    if (!process_->waitForStarted(int(deadline.remainingTime())))
        FailStart(process_->errorString());

    for (;;) {
        try {
            session_ = std::make_shared<OfficeSession>(local, settings_.PipeName, settings_.CallWait);
            return session_;
        } catch (const Error& failure) {
            if (failure.code() != automation::ServerUnavailable)
                FailStart(failure.message());
        }
        if (process_->waitForFinished(RetryMs) || process_->state() == QProcess::NotRunning)
            FailStart(QStringLiteral("%1 ended with status %2 before it answered")
                          .arg(settings_.Program)
                          .arg(process_->exitCode()));
        if (deadline.hasExpired())
            FailStart(QStringLiteral("%1 did not answer within %2 ms")
                          .arg(settings_.Program)
                          .arg(settings_.StartWait.count()));
    }
}

void OfficeLink::FailStart(const QString& reason) {
    Drop(false);
    throw Error(automation::ClassNotRegistered,
                QStringLiteral("LibreOffice is not installed or cannot start: ") + reason);
}

long long OfficeLink::StartedOffice() const {
    return process_ && process_->state() != QProcess::NotRunning ? process_->processId() : 0;
}

void OfficeLink::Drop(bool politely) {
    bool asked = false;
    if (session_) {
        if (politely && process_) {
            session_->Terminate();
            asked = true;
        }
        session_->Close();
        session_.reset();
    }
    if (process_) {
        if (!asked || !process_->waitForFinished(EndWaitMs))
            KillGroup(*process_);
        process_.reset();
    }
}

} // namespace office
