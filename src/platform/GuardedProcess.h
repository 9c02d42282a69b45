#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <sys/types.h>

// A program run in a process group of its own under a guard process. The guard ends the whole group and then
// removes a directory when this object ends it, when the program ends by itself, and when this process ends
// in any way, killed included: it watches a pipe whose writing end only this process holds. The program runs
// with the file-creation mask 077, its standard input from /dev/null and its output to a log file.
class GuardedProcess {
public:
    struct Plan {
        // A path, or a name looked up on PATH.
        QString Program;
        QStringList Arguments;
        // "NAME=value" entries: the whole environment of the program.
        QStringList Environment;
        // Where the program's output goes; made here, readable by this user alone.
        QString LogFile;
        // Removed, with all it holds, once the group has ended; may be empty.
        QString RemoveAfter;
        // Sockets removed once the group has ended, where they are this user's: a killed program leaves its
        // sockets behind.
        QStringList RemoveSockets;
    };

    // Null, with the reason in `error`, when the program cannot be run.
    static std::unique_ptr<GuardedProcess> Start(const Plan& plan, QString& error);

    ~GuardedProcess(); // ends the group
    GuardedProcess(const GuardedProcess&) = delete;
    GuardedProcess& operator=(const GuardedProcess&) = delete;

    // The program's process group: its process identifier.
    pid_t Group() const { return group_; }
    // Whether the program runs; it has ended once its own process has, whatever of its group is left.
    bool Running();
    // How it ended ("ended with status 1", "ended by signal 9"); empty while it runs.
    QString EndReason();
    // The end of what the program wrote, at most `bytes` bytes of it.
    QString LogTail(qsizetype bytes = 2000) const;
    // Ends the group and waits for the guard to have removed the directory, at most `wait`.
    void End(std::chrono::milliseconds wait = std::chrono::seconds(10));

private:
    GuardedProcess(pid_t guard, pid_t group, int control, int log, QString removeAfter);
    // Collects the guard's status when it has ended; `block` waits for it.
    bool Reap(bool block);

    pid_t guard_;
    pid_t group_;
    int control_; // the writing end of the pipe the guard watches; closing it ends the group
    int log_;
    QString removeAfter_;
    bool ended_ = false;
    int status_ = 0;
};
