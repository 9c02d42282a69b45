// Printing the result report, from the print button's click until the job is with the print server: with
// the office already running (warm) and with the office started for it (cold), beside the office's own time
// to open the same template and print it (`soffice --headless -p`, started fresh), all against one private
// print server in the same run. Wall-clock times. The program's office makes a private profile of its own at
// each start; the office's own print has one made before its timed runs.
#include "FinishedPass.h"
#include "PrivateCups.h"
#include "TempDir.h"
#include "forms/Report.h"
#include "platform/OfficeModule.h"
#include "platform/Printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString AppDir = QStringLiteral(DUZIVIR_APP_DIR "/");
const QString Module = AppDir + OfficeModuleFile;

// What the benchmarks share: the print server and the profile of the office's own print.
struct Setting {
    PrivateCups cups;
    TempDir profiles;

    // Lets the print server finish the last job outside the timed part.
    void Settle(benchmark::State& state) const {
        if (!cups.WaitUntilIdle())
            state.SkipWithError("the print server kept the job");
    }
};

TCommon SamplePass() {
    return FinishedPass({"Пётр", "Иванов", "Сергеевич"}, 37, 29, 78.38, 2467);
}

// The print button's operation with the real parts; false when it showed a message.
bool Click(const automation::ServerRegistry& servers) {
    static const TCommon pass = SamplePass();
    static const TRegionalSettings regional = RegionalSettings();
    bool quiet = true;
    PrintResultReport(pass, {.AppDir = AppDir,
                             .CountPrinters = CountPrinters,
                             .Servers = &servers,
                             .Now = [] { return QDateTime::currentDateTime(); },
                             .Regional = &regional,
                             .ShowError = [&](const QString&, const QString&) { quiet = false; }});
    return quiet;
}

double Seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

void WarmReport(benchmark::State& state, const Setting& setting) {
    automation::ServerRegistry servers;
    WordServerLoader scope(servers, Module);
    if (!Click(servers))
        state.SkipWithError("the first report failed");
    setting.Settle(state);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool printed = Click(servers);
        state.SetIterationTime(Seconds(timer));
        if (!printed)
            state.SkipWithError("the report failed");
        setting.Settle(state);
    }
}

void ColdReport(benchmark::State& state, const Setting& setting) {
    const auto run = [&](bool timed) {
        automation::ServerRegistry servers;
        const WordServerLoader scope(servers, Module);
        QElapsedTimer timer;
        timer.start();
        const bool printed = Click(servers);
        if (timed)
            state.SetIterationTime(Seconds(timer));
        if (!printed)
            state.SkipWithError("the report failed");
    };
    run(false); // loads the module and warms the file cache
    setting.Settle(state);
    for (auto _ : state) {
        run(true);
        setting.Settle(state);
    }
}

// The office's own print of the same template: from its start until its job is with the print server; the
// counter `whole` adds the time the office takes to end after printing.
void OfficeOwnPrint(benchmark::State& state, const Setting& setting) {
    const auto run = [&](bool timed) {
        const int taken = setting.cups.JobsTaken();
        QProcess office;
        office.setStandardOutputFile(QProcess::nullDevice());
        office.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        office.start(QStringLiteral("soffice"),
                     {QStringLiteral("-env:UserInstallation=file://") +
                          QString::fromStdString(setting.profiles.file("own")),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("-p"),
                      AppDir + QStringLiteral("Result.dot")});
        while (setting.cups.JobsTaken() == taken && !office.waitForFinished(1)) {
        }
        const double queued = Seconds(timer);
        office.waitForFinished(60000);
        if (setting.cups.JobsTaken() == taken)
            state.SkipWithError("the office printed nothing");
        if (timed) {
            state.SetIterationTime(queued);
            state.counters["whole"] += Seconds(timer) * 1e3;
        }
    };
    run(false); // makes the profile
    setting.Settle(state);
    for (auto _ : state) {
        run(true);
        setting.Settle(state);
    }
    state.counters["whole"] /= double(state.iterations());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const Setting setting;
    if (!setting.cups.Running()) {
        qCritical("The private print server did not start: %s", qPrintable(setting.cups.Log()));
        return 1;
    }
    const auto add = [&](const char* name, void (*run)(benchmark::State&, const Setting&), int iterations) {
        benchmark::RegisterBenchmark(name, run, std::cref(setting))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    add("WarmReport", WarmReport, 20);
    add("ColdReport", ColdReport, 5);
    add("OfficeOwnPrint", OfficeOwnPrint, 5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
