// Runs a command beside a private print server: CUPS_SERVER points at it, E2E_PRINTED names the directory
// its one queue keeps printed files in.
//   e2e-print-server COMMAND [ARGS...]
// Exit status: the command's; 77 where no print server is installed; 1 where it does not start.
#include "PrivateCups.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList command = application.arguments().mid(1);
    if (command.isEmpty()) {
        std::fprintf(stderr, "usage: e2e-print-server COMMAND [ARGS...]\n");
        return 2;
    }
    if (!PrivateCups::Installed()) {
        std::fprintf(stderr, "e2e-print-server: cupsd is not installed\n");
        return 77;
    }
    const PrivateCups cups;
    if (!cups.Running()) {
        std::fprintf(stderr, "e2e-print-server: the print server did not start\n%s\n",
                     qPrintable(cups.Log()));
        return 1;
    }
    qputenv("E2E_PRINTED", cups.PrintedDir().toLocal8Bit());
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(command.takeFirst(), command);
    if (!process.waitForStarted() || !process.waitForFinished(-1)) {
        std::fprintf(stderr, "e2e-print-server: %s\n", qPrintable(process.errorString()));
        return 1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}
