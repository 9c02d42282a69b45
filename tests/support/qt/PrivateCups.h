#pragma once

#include "TempDir.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>

// A print server of the test's own: cupsd in a temporary directory, listening only on a socket there,
// with one raw queue, the default, whose backend keeps every printed file as it came. While it lives,
// CUPS_SERVER points the test and the programs it starts at it.
class PrivateCups {
public:
    // Whether cupsd and lpstat are installed.
    static bool Installed();

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Whether the server came up; Log() says why not.
    bool Running() const { return running_; }
    QString Log() const;
    QString Socket() const;

    // The jobs the server has taken so far, printed or not.
    int JobsTaken() const;
    // Waits until no job is left in the queue.
    bool WaitUntilIdle(std::chrono::milliseconds wait = std::chrono::seconds(30)) const;
    // The files printed so far, oldest first, and the directory they are kept in.
    QStringList Printed() const;
    QString PrintedDir() const;
    // A printed PDF file's text.
    static QString Text(const QString& pdf);

private:
    void Write(const char* name, const QByteArray& text) const;
    bool Ready() const;

    TempDir dir_;
    QByteArray savedServer_;
    bool hadServer_;
    QProcess daemon_;
    bool running_ = false;
};
