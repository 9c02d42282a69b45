/*
 * Runs a private cupsd for a test and inspects what it printed. The constructor lays out a server
 * root in a temporary directory and writes the configuration and a queue named Keep, whose backend
 * copies each job into printed/. It then points CUPS_SERVER at the server's socket, starts cupsd
 * in the foreground and polls lpstat until the queue accepts jobs or 20 seconds pass. The query
 * methods read that directory or ask lpstat. The destructor stops cupsd and restores CUPS_SERVER
 * as it found it.
 */
#include "PrivateCups.h"

#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Tries the sbin directories first, since an ordinary user's PATH may lack them, and falls back to
// PATH.
QString Find(const QString& name) {
    const QString system =
        QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return system.isEmpty() ? QStandardPaths::findExecutable(name) : system;
}

// Runs a short command and gives its standard output.
QByteArray Output(const QString& program, const QStringList& args, bool* succeeded = nullptr) {
    // succeeded is true only for exit status 0. A crash, a timeout or a program that cannot start
    // gives -1, so false, with empty output.
    ProgramRun run = RunProgram(program, args);
    if (succeeded)
        *succeeded = run.status == 0;
    return run.out;
}

} // namespace

bool PrivateCups::Installed() {
    return !Find(QStringLiteral("cupsd")).isEmpty() && !Find(QStringLiteral("lpstat")).isEmpty();
}

// The old CUPS_SERVER is captured before this constructor overwrites it; hadServer_ tells an empty
// value from an unset one, so the destructor restores exactly the state it found.
PrivateCups::PrivateCups()
    : savedServer_(qgetenv("CUPS_SERVER")), hadServer_(qEnvironmentVariableIsSet("CUPS_SERVER")) {
    const QString root = QString::fromStdString(dir_.path().string());
    for (const char* sub : {"bin/backend", "spool", "cache", "state", "printed", "log"})
        QDir().mkpath(root + u'/' + QLatin1String(sub));
    // cupsd runs filters and helpers from its own program directory: the system's, but for the backend.
    for (const char* sub : {"daemon", "filter", "notifier", "cgi-bin", "driver"})
        QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(sub),
                    root + QStringLiteral("/bin/") + QLatin1String(sub));

    // The backend keeps the job's file (its sixth argument, or its input) named by the job's number.
    // Owner-only permissions make a root cupsd run it as root, able to write here.
    Write("bin/backend/keep",
          QStringLiteral("#!/bin/sh\n"
                         "[ $# -eq 0 ] && { echo 'direct keep \"Unknown\" \"Keep\"'; exit 0; }\n"
                         "out=%1/printed/$1\n"
                         "if [ -n \"$6\" ]; then cp \"$6\" \"$out\"; else cat > \"$out\"; fi\n")
              .arg(root)
              .toUtf8());
    QFile::setPermissions(root + QStringLiteral("/bin/backend/keep"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The server listens only on the socket path inside the temporary directory. PreserveJobFiles
    // keeps each job's document in the spool after it prints, and JobsTaken counts those
    // documents.
    Write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nPreserveJobFiles Yes\n"
                                       "<Location />\nOrder allow,deny\nAllow all\n</Location>\n")
                            .arg(Socket())
                            .toUtf8());
    // Every %1 is the same root, so all of cupsd's files, logs and spool stay inside the temporary
    // directory.
    QString files =
        QStringLiteral("ServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                       "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                       "PageLog %1/log/page_log\n")
            .arg(root);
    // An ordinary user's cupsd runs everything as that user.
    if (::getuid() != 0)
        if (const passwd* user = ::getpwuid(::getuid()))
            files += QStringLiteral("User %1\n").arg(QString::fromLocal8Bit(user->pw_name));
    Write("cups-files.conf", files.toUtf8());
    // Keep is the one queue and the default, with the keep backend as its device, idle and
    // accepting from the start, so Ready can succeed as soon as cupsd answers.
    Write("printers.conf",
          "<DefaultPrinter Keep>\nDeviceURI keep:/\nState Idle\nAccepting Yes\n</DefaultPrinter>\n");

    // Set before cupsd starts, so the lpstat calls in Ready already reach this server.
    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    // The server ends with the test, even one that crashes.
    daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_.setStandardOutputFile(QProcess::nullDevice());
    // Log() reads this file together with cupsd's error_log.
    daemon_.setStandardErrorFile(root + QStringLiteral("/log/stderr"));
    // -f keeps cupsd in the foreground, so daemon_ tracks the server process itself and can stop
    // it.
    daemon_.start(Find(QStringLiteral("cupsd")),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                   QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    // waitForFinished(50) is the 50 ms pause between polls and returns early if cupsd exits. The
    // loop ends once Ready() succeeds, cupsd is gone or 20 s pass, and running_ is true only in
    // the first case.
    while (daemon_.state() != QProcess::NotRunning && !deadline.hasExpired() && !(running_ = Ready()))
        daemon_.waitForFinished(50);
}

PrivateCups::~PrivateCups() {
    // Sends SIGTERM first, and SIGKILL only if cupsd is still there after 10 s.
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(10000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
    }
    if (hadServer_)
        qputenv("CUPS_SERVER", savedServer_);
    else
        qunsetenv("CUPS_SERVER");
}

QString PrivateCups::Socket() const {
    return QString::fromStdString(dir_.file("cups.sock"));
}

QString PrivateCups::Log() const {
    return QString::fromStdString(dir_.read("log/stderr") + dir_.read("log/error_log"));
}

void PrivateCups::Write(const char* name, const QByteArray& text) const {
    dir_.write(name, text.toStdString());
}

bool PrivateCups::Ready() const {
    bool accepting = false;
    // lpstat -a Keep exits with 0 only once the server answers and the queue accepts jobs; only
    // its status is used, not its output.
    Output(Find(QStringLiteral("lpstat")), {QStringLiteral("-a"), QStringLiteral("Keep")}, &accepting);
    return accepting;
}

int PrivateCups::JobsTaken() const {
    // The server keeps each job's document in its spool directory.
    return int(QDir(QString::fromStdString(dir_.file("spool")))
                   .entryList({QStringLiteral("d*")}, QDir::Files)
                   .size());
}

bool PrivateCups::WaitUntilIdle(std::chrono::milliseconds wait) const {
    const QDeadlineTimer deadline(wait);
    // A do loop, so even a zero wait checks once.
    do {
        bool listed = false;
        // Idle needs both conditions, because a failed lpstat also prints nothing: lpstat -o must
        // list no job and must succeed.
        if (Output(Find(QStringLiteral("lpstat")), {QStringLiteral("-o")}, &listed).trimmed().isEmpty() &&
            listed)
            return true;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

QString PrivateCups::PrintedDir() const {
    return QString::fromStdString(dir_.file("printed"));
}

QStringList PrivateCups::Printed() const {
    const QDir printed(PrintedDir());
    QStringList jobs = printed.entryList(QDir::Files);
    // Files are named by job number, so they are compared as numbers, not as text: 9 sorts before
    // 10.
    std::sort(jobs.begin(), jobs.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList files;
    for (const QString& job : jobs)
        files << printed.filePath(job);
    return files;
}

QString PrivateCups::Text(const QString& pdf) {
    // -layout keeps each printed row's label and value on one line of text, and - sends the text
    // to standard output. If pdftotext fails or is missing, the result is empty.
    return QString::fromUtf8(
        Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}
