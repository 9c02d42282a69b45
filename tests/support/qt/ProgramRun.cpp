/*
 * Runs a program to its end, killing it after a minute, and returns its exit code (or -1), its
 * standard error as text and its standard output as bytes.
 */
#include "ProgramRun.h"

#include <QProcess>

ProgramRun RunProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    const bool finished = process.waitForFinished(60000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), process.readAllStandardOutput()};
}
