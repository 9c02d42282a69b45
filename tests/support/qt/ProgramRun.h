#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a program run by a test ended.
struct ProgramRun {
    int status; // -1: crashed, or still running after a minute
    QString err;
    QByteArray out;
};

// Runs the program to its end and collects its output.
ProgramRun RunProgram(const QString& program, const QStringList& args);
