/*
 * Makes a throwaway system account for a test, runs programs under it through runuser, and removes
 * it along with whatever it left behind. Possible() checks for root and the three system tools
 * before any account is made. The constructor creates a private temporary home, adds the account
 * with useradd, looks up its uid and hands it the home; it stops at the first step that fails and
 * leaves a message in error_. Start keeps each background QProcess in started_, so the destructor
 * can wait for it after killing every process of the account, clearing its top-level /tmp entries
 * and deleting it.
 */
#include "OtherUser.h"

#include <QDir>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace {

// Looks only in the system directories, so a tool of the same name that comes earlier on PATH is
// never used; an empty result means the tool is not installed there.
QString SystemTool(const QString& name) {
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                 QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

} // namespace

bool OtherUser::Possible() {
    return ::geteuid() == 0 && !SystemTool(QStringLiteral("useradd")).isEmpty() &&
           !SystemTool(QStringLiteral("userdel")).isEmpty() &&
           !SystemTool(QStringLiteral("runuser")).isEmpty();
}

OtherUser::OtherUser() {
    // Counts the users made in this process; together with the pid it keeps names apart, e.g. the
    // second user made by pid 4242 is dzv-4242-2.
    static int made = 0;
    name_ = QStringLiteral("dzv-%1-%2").arg(::getpid()).arg(++made);
    QByteArray home = QDir::tempPath().toLocal8Bit() + "/duzivir-other-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so home holds the real path afterwards; on failure
    // uid_ stays 0 and Made() is false.
    if (!::mkdtemp(home.data())) {
        error_ = QStringLiteral("no home");
        return;
    }
    home_ = QString::fromLocal8Bit(home);
    const ProgramRun add = RunProgram(SystemTool(QStringLiteral("useradd")),
                                      {QStringLiteral("--system"), QStringLiteral("--user-group"),
                                       QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                                       home_, QStringLiteral("--shell"), QStringLiteral("/bin/sh"), name_});
    const passwd* user = ::getpwnam(name_.toLocal8Bit().constData());
    if (add.status != 0 || !user) {
        error_ = QStringLiteral("useradd failed: ") + add.err;
        return;
    }
    uid_ = user->pw_uid;
    // uid_ is already set at this point, so if chown fails Made() is still true with Error() set,
    // and the destructor still deletes the user.
    if (::chown(home.constData(), user->pw_uid, user->pw_gid) != 0)
        error_ = QStringLiteral("the home cannot be given to the user");
}

OtherUser::~OtherUser() {
    if (uid_ != 0) {
        // The kill comes first, so that no process of the user is still writing to /tmp while find
        // deletes its files.
        RunProgram(SystemTool(QStringLiteral("pkill")),
                   {QStringLiteral("-KILL"), QStringLiteral("-U"), name_});
        for (const auto& process : started_)
            process->waitForFinished(10000);
        // What its killed programs left in the shared temporary directory.
        RunProgram(SystemTool(QStringLiteral("find")),
                   {QStringLiteral("/tmp"), QStringLiteral("-maxdepth"), QStringLiteral("1"),
                    QStringLiteral("-user"), name_, QStringLiteral("-exec"), QStringLiteral("rm"),
                    QStringLiteral("-rf"), QStringLiteral("{}"), QStringLiteral("+")});
        RunProgram(SystemTool(QStringLiteral("userdel")), {name_});
    }
    if (!home_.isEmpty())
        QDir(home_).removeRecursively();
}

QStringList OtherUser::As(const QString& program, const QStringList& args) const {
    // The -- ends runuser's own options, so a program or argument that starts with '-' reaches the
    // program unchanged.
    return QStringList{QStringLiteral("-u"), name_, QStringLiteral("--"), program} + args;
}

void OtherUser::Start(const QString& program, const QStringList& args) {
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(SystemTool(QStringLiteral("runuser")), As(program, args));
    // This does not wait for the program to end; the QProcess is kept so the destructor can wait
    // for it after pkill.
    process->waitForStarted();
    started_.push_back(std::move(process));
}

ProgramRun OtherUser::Run(const QString& program, const QStringList& args) const {
    return RunProgram(SystemTool(QStringLiteral("runuser")), As(program, args));
}
