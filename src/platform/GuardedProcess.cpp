/*
 * Runs a program under a guard process that ends it and cleans up after it. Start forks the guard,
 * which forks the program into its own process group and sends back its process identifier over
 * one pipe. The guard then watches a second pipe: once this process closes its end or exits, the
 * guard gets SIGTERM, SIGINT or SIGHUP, or the program ends, it kills the group, reaps it, unlinks
 * the listed sockets, has rm remove the RemoveAfter directory and exits with a code derived from
 * the program's status, which GuardedProcess collects by waiting for the guard.
 */
#include "GuardedProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Everything the guard needs, made before the fork: between fork and exec only async-signal-safe calls are
// allowed, so nothing there allocates.
class CStrings {
public:
    // Keeps each string's file-system bytes and a null-terminated pointer array over them, the
    // shape execve takes.
    explicit CStrings(const QStringList& strings) {
        for (const QString& string : strings)
            bytes_.push_back(QFile::encodeName(string));
        for (QByteArray& bytes : bytes_)
            pointers_.push_back(bytes.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() const { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

struct GuardPlan {
    const char* program;
    char* const* arguments;
    char* const* environment;
    char* const* removal; // rm's arguments; null when nothing is removed
    const char* remover;
    char* const* sockets;
    int control; // the reading end of the watched pipe
    int report;  // where the guard writes the program's process identifier
    // The log file, which becomes the program's standard output and error.
    int log;
};

// How often the guard looks at the program, and how long it waits for the group to go once killed.
constexpr int PollMs = 100;
constexpr int ReapSeconds = 5;

volatile sig_atomic_t guardStopped = 0;
void StopGuard(int) {
    guardStopped = 1;
}

void CloseFrom(int first) {
    // close_range closes every descriptor from first upward at once; where it fails, each up to
    // 65535 is closed.
    if (::close_range(unsigned(first), ~0U, 0) == 0)
        return;
    for (int fd = first; fd < 65536; ++fd)
        ::close(fd);
}

// Moves the descriptors to 0, 1, 2 (a descriptor may already be one of those) and closes all others.
void KeepOnly(int in, int out, int err) {
    in = ::fcntl(in, F_DUPFD, 10);
    // All three are first copied to 10 or above, so a dup2 onto 0, 1 or 2 never overwrites a
    // descriptor still to be moved.
    out = ::fcntl(out, F_DUPFD, 10);
    err = ::fcntl(err, F_DUPFD, 10);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    CloseFrom(3);
}

long long NowMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

void PauseMs(long ms) {
    timespec pause{0, ms * 1000000L};
    ::nanosleep(&pause, nullptr);
}

// A group of its own lets EndGroup kill the program and everything it starts with one signal; the
// umask keeps its files private.
[[noreturn]] void RunProgram(const GuardPlan& plan) {
    ::setpgid(0, 0);
    ::umask(077);
    const int null = ::open("/dev/null", O_RDONLY);
    // Input comes from /dev/null; the guard's descriptor 2, the log, becomes both standard output
    // and error. An exec failure ends with 127, which EndReason reports as not run.
    KeepOnly(null, 2, 2);
    ::signal(SIGPIPE, SIG_DFL);
    // Should the guard itself be killed, the program goes with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::execve(plan.program, plan.arguments, plan.environment);
    ::_exit(127);
}

// Kills the group, reaps every child (orphans of the group come to the guard), and gives the program's
// status.
int EndGroup(pid_t program) {
    int programStatus = -1;
    const long long deadline = NowMs() + ReapSeconds * 1000;
    for (;;) {
        ::kill(-program, SIGKILL);
        int status = 0;
        const pid_t reaped = ::waitpid(-1, &status, WNOHANG);
        if (reaped == program)
            programStatus = status;
        if (reaped > 0)
            continue;
        if (reaped < 0 && errno == EINTR)
            continue;
        // A failure other than EINTR means no children remain; otherwise children are left, and
        // the five-second deadline ends the wait, the status staying -1 if the program was not
        // reaped.
        if (reaped < 0 || NowMs() > deadline)
            return programStatus;
        PauseMs(10);
    }
}

// On entry descriptor 0 is the control pipe, 1 the report pipe and 2 the log. As subreaper the
// guard inherits the program's orphans, so it can kill and reap them.
[[noreturn]] void RunGuard(const GuardPlan& plan) {
    KeepOnly(plan.control, plan.report, plan.log);
    ::setsid();
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    ::prctl(PR_SET_NAME, "duzivir-guard");
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    struct sigaction stop {};
    stop.sa_handler = StopGuard;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &stop, nullptr);

    const pid_t program = ::fork();
    if (program == 0)
        RunProgram(plan);
    // Set on both sides of the fork, so the group exists before either goes on, whichever runs
    // first.
    if (program > 0)
        ::setpgid(program, program);
    // Sent even when the fork failed (-1); Start takes anything not positive as failure. The guard
    // then keeps neither report pipe nor log.
    [[maybe_unused]] const ssize_t reported = ::write(1, &program, sizeof program);
    ::close(1);
    ::close(2);

    if (program > 0) {
        for (;;) {
            pollfd control{0, POLLIN, 0};
            if (::poll(&control, 1, PollMs) > 0) {
                char byte;
                if (::read(0, &byte, 1) <= 0)
                    break; // this process has let go of the pipe: it ended, or ends the program
            }
            if (guardStopped)
                break;
            siginfo_t ended{};
            // WNOWAIT only looks: the program stays unreaped, so EndGroup can still collect its
            // status.
            if (::waitid(P_PID, id_t(program), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0)
                break;
            // Orphans of the program that have ended, so that none stays a zombie.
            for (;;) {
                siginfo_t orphan{};
                if (::waitid(P_ALL, 0, &orphan, WEXITED | WNOHANG | WNOWAIT) != 0 || orphan.si_pid == 0 ||
                    orphan.si_pid == program)
                    break;
                ::waitpid(orphan.si_pid, nullptr, 0);
            }
        }
    }
    // With no program the status is -1. The exit code below passes a normal exit through and gives
    // 128 plus the signal for a killed program: a program ended by EndGroup's SIGKILL yields 137,
    // which EndReason reads as signal 9.
    const int status = program > 0 ? EndGroup(program) : -1;
    // lstat does not follow a symbolic link, and only a socket owned by the effective user is
    // unlinked.
    for (char* const* socket = plan.sockets; *socket; ++socket) {
        struct stat found {};
        if (::lstat(*socket, &found) == 0 && S_ISSOCK(found.st_mode) && found.st_uid == ::geteuid())
            ::unlink(*socket);
    }
    if (plan.removal) {
        const pid_t remover = ::fork();
        if (remover == 0) {
            ::execve(plan.remover, plan.removal, plan.environment);
            ::_exit(127);
        }
        if (remover > 0)
            while (::waitpid(remover, nullptr, 0) < 0 && errno == EINTR) {
            }
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 255);
}

QString FindProgram(const QString& program) {
    if (program.contains(u'/'))
        return QFileInfo(program).isExecutable() && QFileInfo(program).isFile() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace

std::unique_ptr<GuardedProcess> GuardedProcess::Start(const Plan& plan, QString& error) {
    const QString program = FindProgram(plan.Program);
    if (program.isEmpty()) {
        error = plan.Program + QStringLiteral(" is not an executable program, nor one found on PATH");
        return nullptr;
    }
    const QString remover = QStandardPaths::findExecutable(QStringLiteral("rm"));
    // O_EXCL with O_NOFOLLOW makes creation fail if anything, a symbolic link included, already
    // has that name.
    const int log = ::open(QFile::encodeName(plan.LogFile).constData(),
                           O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (log < 0) {
        error = QStringLiteral("The log %1 cannot be made: %2").arg(plan.LogFile, qt_error_string(errno));
        return nullptr;
    }
    int control[2], report[2];
    if (::pipe2(control, O_CLOEXEC) != 0) {
        error = QStringLiteral("No pipe: ") + qt_error_string(errno);
        ::close(log);
        return nullptr;
    }
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error = QStringLiteral("No pipe: ") + qt_error_string(errno);
        for (const int fd : {log, control[0], control[1]})
            ::close(fd);
        return nullptr;
    }

    const CStrings arguments(QStringList(program) + plan.Arguments);
    const CStrings environment(plan.Environment);
    const CStrings removal({remover, QStringLiteral("-rf"), QStringLiteral("--"), plan.RemoveAfter});
    const CStrings sockets(plan.RemoveSockets);
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray removerPath = QFile::encodeName(remover);
    const GuardPlan guardPlan{programPath.constData(),
                              arguments.get(),
                              environment.get(),
                              plan.RemoveAfter.isEmpty() || remover.isEmpty() ? nullptr : removal.get(),
                              removerPath.constData(),
                              sockets.get(),
                              control[0],
                              report[1],
                              log};
    const pid_t guard = ::fork();
    if (guard == 0)
        RunGuard(guardPlan);
    // Saved before the closes below can change errno.
    const int forkError = errno;
    ::close(control[0]);
    ::close(report[1]);
    pid_t group = -1;
    if (guard > 0) {
        // The guard writes it at once, or ends.
        ssize_t got;
        // Blocks until the guard writes the identifier, or ends and so closes its end; EINTR
        // retries.
        while ((got = ::read(report[0], &group, sizeof group)) < 0 && errno == EINTR) {
        }
        if (got != sizeof group)
            group = -1;
    }
    ::close(report[0]);
    // On failure, closing the control end lets a running guard end on its own before it is waited
    // for.
    if (guard < 0 || group <= 0) {
        error = guard < 0 ? QStringLiteral("No process can be made: ") + qt_error_string(forkError)
                          : QStringLiteral("The program's process cannot be made");
        ::close(control[1]);
        if (guard > 0)
            ::waitpid(guard, nullptr, 0);
        ::close(log);
        return nullptr;
    }
    return std::unique_ptr<GuardedProcess>(
        new GuardedProcess(guard, group, control[1], log, plan.RemoveAfter));
}

GuardedProcess::GuardedProcess(pid_t guard, pid_t group, int control, int log, QString removeAfter)
    : guard_(guard), group_(group), control_(control), log_(log), removeAfter_(std::move(removeAfter)) {}

GuardedProcess::~GuardedProcess() {
    End();
    ::close(log_);
}

// Once ended, the stored status never changes. A non-blocking wait giving 0 means still running;
// an error counts as ended with status -1.
bool GuardedProcess::Reap(bool block) {
    if (ended_)
        return true;
    int status = 0;
    pid_t reaped;
    while ((reaped = ::waitpid(guard_, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (reaped == guard_) {
        ended_ = true;
        status_ = status;
    } else if (reaped < 0) {
        ended_ = true; // not ours to wait for any more
        status_ = -1;
    }
    return ended_;
}

bool GuardedProcess::Running() {
    return !Reap(false);
}

QString GuardedProcess::EndReason() {
    if (!Reap(false))
        return {};
    if (!WIFEXITED(status_))
        return QStringLiteral("ended, its guard killed");
    const int code = WEXITSTATUS(status_);
    if (code == 127)
        return QStringLiteral("could not be run");
    if (code > 128 && code < 128 + NSIG)
        return QStringLiteral("ended by signal %1").arg(code - 128);
    return QStringLiteral("ended with status %1").arg(code);
}

QString GuardedProcess::LogTail(qsizetype bytes) const {
    struct stat status {};
    if (::fstat(log_, &status) != 0 || status.st_size == 0)
        return {};
    // Only the last `bytes` bytes: a 1000-byte log with bytes 300 is read from offset 700. pread
    // leaves the descriptor's position alone; a failed read gives an empty text.
    const off_t from = std::max<off_t>(0, status.st_size - off_t(bytes));
    QByteArray tail(qsizetype(status.st_size - from), '\0');
    const ssize_t got = ::pread(log_, tail.data(), size_t(tail.size()), from);
    tail.truncate(std::max<qsizetype>(0, got));
    return QString::fromLocal8Bit(tail).trimmed();
}

// Closing the control end tells the guard to end the group and clean up; done once, so End may be
// called again.
void GuardedProcess::End(std::chrono::milliseconds wait) {
    if (control_ >= 0) {
        ::close(control_);
        control_ = -1;
    }
    const QDeadlineTimer deadline(wait);
    while (!Reap(false) && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (Reap(false))
        return;
    // A guard that does not end is stopped here, and its work done.
    ::kill(-group_, SIGKILL);
    ::kill(guard_, SIGKILL);
    Reap(true);
    // The guard having been killed, the directory is removed here instead.
    if (!removeAfter_.isEmpty())
        QDir(removeAfter_).removeRecursively();
}
