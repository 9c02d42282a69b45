#pragma once

#include "ProgramRun.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <sys/types.h>
#include <vector>

// A second user of this machine, made by the test and removed, with its processes and its home, when the test
// ends. Only root can make one: Possible() says whether this test can.
class OtherUser {
public:
    static bool Possible();

    OtherUser();
    ~OtherUser();
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // Whether the user was made; Error() says why not.
    bool Made() const { return uid_ != 0; }
    const QString& Error() const { return error_; }
    const QString& Name() const { return name_; }
    uid_t Uid() const { return uid_; }
    // The user's home, its own alone.
    const QString& Home() const { return home_; }

    // Starts a program as the user; it runs until it ends or the user is removed.
    void Start(const QString& program, const QStringList& args);
    // Runs a program as the user to its end.
    ProgramRun Run(const QString& program, const QStringList& args) const;

private:
    QStringList As(const QString& program, const QStringList& args) const;

    QString name_;
    uid_t uid_ = 0;
    QString home_;
    QString error_;
    std::vector<std::unique_ptr<QProcess>> started_;
};
