// Holds a guarded program until it is killed: `guard-holder DIR PROGRAM [ARGUMENT...]` runs the program under
// its guard, with its log in DIR and DIR removed once the program's group has ended, prints the program's
// process group and waits.
#include "platform/GuardedProcess.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: guard-holder DIR PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    QString error;
    const auto process =
        GuardedProcess::Start({.Program = args[2],
                               .Arguments = args.mid(3),
                               .Environment = QProcessEnvironment::systemEnvironment().toStringList(),
                               .LogFile = args[1] + QStringLiteral("/log"),
                               .RemoveAfter = args[1],
                               .RemoveSockets = {}},
                              error);
    if (!process) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d\n", int(process->Group()));
    std::fflush(stdout);
    for (;;)
        ::pause();
}
