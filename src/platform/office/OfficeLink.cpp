/*
 * Starts a headless office process in a private directory, connects to it over its pipe, and keeps
 * that process and one session under mutex_. Start reuses a live session; otherwise it makes the
 * directory, builds the process plan and copies in a kept profile. Await then polls the pipe until
 * it connects, finds something foreign, sees the process end, or runs out of time. FailStart logs,
 * drops and throws; Attach only returns an existing session. session_ is set only in Await, after
 * process_, so process_ is non-null whenever session_ is.
 */
#include "OfficeLink.h"

#include "platform/GuardedProcess.h"
#include "platform/Log.h"
#include "platform/OfficePlaces.h"
#include "platform/OfficeProfile.h"
#include "platform/PrivatePlaces.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <cppuhelper/bootstrap.hxx>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace office {

using automation::Error;
using namespace office_places;

namespace {

// The pause between two attempts to reach a starting office.
constexpr std::chrono::milliseconds RetryWait{20};

// Await joins this name to runDir to find the socket, and the --accept argument names the pipe
// runName/office; the two must agree.
const QString SocketName = QStringLiteral("office");

// How long an office asked to end may take before it is killed.
constexpr std::chrono::seconds EndWait{3};

} // namespace

OfficeLink::OfficeLink(OfficeSettings settings) : settings_(std::move(settings)) {}

// Holding the lock keeps Start and Attach out. The office is asked to end before the local context
// it was reached through is disposed.
OfficeLink::~OfficeLink() {
    const std::lock_guard lock(mutex_);
    Drop(true);
    if (local_.is())
        Ref<css::lang::XComponent>(local_, uno::UNO_QUERY_THROW)->dispose();
}

// Bootstraps the local runtime once and keeps it; a failure is reported as ClassNotRegistered,
// like any failed start. The caller holds mutex_.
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
    // The caller holds mutex_. Callers get either a session that answers or null, never one whose
    // process has ended.
    if (session_ && (!process_->Running() || !session_->Alive())) {
        qCInfo(lcPrinting) << "The office started before no longer answers; it is ended";
        Drop();
    }
    return session_;
}

std::shared_ptr<OfficeSession> OfficeLink::Attach() {
    const std::lock_guard lock(mutex_);
    if (auto session = LiveSession())
        return session;
    throw Error(automation::ServerUnavailable, QStringLiteral("No office of this program's runs"));
}

std::shared_ptr<OfficeSession> OfficeLink::Start() {
    const std::lock_guard lock(mutex_);
    if (auto session = LiveSession())
        return session;
    const auto& local = Local();
    // One deadline covers the whole start, from making directories and copying the profile to
    // waiting for an answer, and it also caps the first call wait.
    const QDeadlineTimer deadline(settings_.StartWait);

    const QString base = PipeBase();
    if (base.isEmpty())
        FailStart(QStringLiteral("neither /tmp nor /var/tmp may be written to"));
    // The office's directory, private to this user: the office's pipe, named "DIR/office", has its socket
    // there, where no other user can listen in its place or connect to it. It is named so that nothing is at
    // the place of the office's single-instance socket either: an office finding something there hands its
    // arguments over to it, or waits for it forever.
    const auto instanceSocketOf = [&base](const QString& directory) {
        return InstanceSocket(base, ProfileUrl(directory + QStringLiteral("/profile")));
    };
    QString error;
    const QString runDir =
        MakePrivateDirectory(base, PipePrefix(), settings_.RunName, error, [&](const QString& directory) {
            const QString socket = instanceSocketOf(directory);
            struct stat found {};
            if (::lstat(QFile::encodeName(socket).constData(), &found) != 0)
                return true;
            qCWarning(lcPrinting).noquote()
                << "Something not made by this program is at" << socket << "; another name is taken";
            return false;
        });
    if (runDir.isEmpty())
        FailStart(error);
    const QString profileUrl = ProfileUrl(runDir + QStringLiteral("/profile"));
    // With base /tmp and runDir /tmp/<prefix>abc, this gives runName abc, so the office is told to
    // open pipe abc/office.
    const QString runName = runDir.mid(base.size() + 1 + PipePrefix().size());
    const QString tempDir = runDir + QStringLiteral("/tmp");
    if (!QDir().mkdir(tempDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        // No process has been started yet, so the directory is removed here before failing.
        QDir(runDir).removeRecursively();
        FailStart(QStringLiteral("%1 cannot be made").arg(tempDir));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The office reads its own bootstrap settings, and keeps its temporary files in its directory.
    environment.remove(QStringLiteral("URE_BOOTSTRAP"));
    environment.insert(QStringLiteral("TMPDIR"), tempDir);
    const GuardedProcess::Plan plan{
        .Program = settings_.Program,
        .Arguments = {QStringLiteral("-env:UserInstallation=") + profileUrl, QStringLiteral("--headless"),
                      QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                      QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                      QStringLiteral("--nolockcheck"),
                      QStringLiteral("--accept=pipe,name=%1/%2;urp;StarOffice.ComponentContext")
                          .arg(runName, SocketName)},
        .Environment = environment.toStringList(),
        .LogFile = runDir + QStringLiteral("/office.log"),
        .RemoveAfter = runDir,
        .RemoveSockets = {instanceSocketOf(runDir)}};
    const OfficeProfileStore store(settings_.ProfileStore);
    // fromStore records whether a kept profile was used, so that a failed start forgets it and the
    // next start begins with a fresh profile.
    const bool fromStore = store.CopyTo(runDir + QStringLiteral("/profile"));
    try {
        auto session = Await(local, plan, deadline);
        // The profile is kept only after the office has answered, so the next start may copy it.
        store.Keep(runDir + QStringLiteral("/profile"));
        return session;
    } catch (const Error&) {
        if (fromStore) {
            qCWarning(lcPrinting) << "The office did not start with the profile kept; it is dropped";
            store.Forget();
        }
        throw;
    }
}

std::shared_ptr<OfficeSession> OfficeLink::Await(const Ref<uno::XComponentContext>& local,
                                                 const GuardedProcess::Plan& plan,
                                                 const QDeadlineTimer& deadline) {
    const QString runDir = plan.RemoveAfter;
    QString error;
    // When the process cannot be started, nothing else will remove runDir, so it is removed here.
    process_ = GuardedProcess::Start(plan, error);
    if (!process_) {
        QDir(runDir).removeRecursively();
        FailStart(error);
    }
    qCInfo(lcPrinting).noquote() << "Office started in" << runDir << "as process group" << process_->Group();

    const QString socket = runDir + u'/' + SocketName;
    for (;;) {
        // Polls every RetryWait until one of four things happens: a connection, a foreign
        // occupant, the process ending, or the deadline passing.
        const OwnConnection connection = ConnectToOwnListener(socket, process_->Group());
        if (connection.fd >= 0) {
            try {
                // The session's call wait is CallWait, capped by the start time left and never
                // under 1 ms: with 300 ms left and a 10 s CallWait, it is 300 ms.
                const auto wait = std::min(
                    settings_.CallWait, std::chrono::milliseconds(std::max(1LL, deadline.remainingTime())));
                session_ = std::make_shared<OfficeSession>(local, connection.fd, socket, wait);
                return session_;
            } catch (const Error& failure) {
                FailStart(failure.message());
            }
        }
        // Something foreign at the socket will not go away by waiting, so the start fails at once.
        if (connection.foreign)
            FailStart(connection.reason);
        if (!process_->Running())
            FailStart(
                QStringLiteral("%1 %2 before it answered").arg(settings_.Program, process_->EndReason()));
        if (deadline.hasExpired())
            FailStart(QStringLiteral("%1 did not answer within %2 ms")
                          .arg(settings_.Program)
                          .arg(settings_.StartWait.count()));
        std::this_thread::sleep_for(RetryWait);
    }
}

// Always throws. The log tail is read before Drop resets process_, and Drop runs without asking
// the office to end.
void OfficeLink::FailStart(const QString& reason) {
    const QString output = process_ ? process_->LogTail() : QString();
    Drop();
    qCWarning(lcPrinting).noquote() << "The office cannot start:" << reason
                                    << (output.isEmpty() ? QString()
                                                         : QStringLiteral("\nIts output:\n") + output);
    throw Error(automation::ClassNotRegistered,
                QStringLiteral("LibreOffice is not installed or cannot start: ") + reason);
}

long long OfficeLink::StartedOffice() const {
    const std::lock_guard lock(mutex_);
    // Gives the process group while the office runs, and 0 otherwise.
    return process_ && process_->Running() ? process_->Group() : 0;
}

// The caller holds mutex_. A polite drop asks the office to end, then polls every RetryWait for up
// to EndWait before the session is closed; process_ is released in every case.
void OfficeLink::Drop(bool politely) {
    if (session_) {
        if (politely) {
            session_->Terminate();
            const QDeadlineTimer deadline(EndWait);
            while (process_->Running() && !deadline.hasExpired())
                std::this_thread::sleep_for(RetryWait);
        }
        session_->Close();
        session_.reset();
    }
    process_.reset();
}

} // namespace office
