#include "Printers.h"

#include "Log.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <mutex>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A service that accepts the connection and then stays silent would hold the exchange until the bound; these
// end it sooner.
constexpr int ConnectMilliseconds = 3000;
constexpr double AnswerSeconds = 2.0;
// How often a connection is shut down again once the bound has passed: libcups reconnects after a failed
// request and may try the next one.
constexpr auto ShutdownInterval = 20ms;

int GiveUp(http_t*, void*) {
    return 0;
}

// One exchange with the print service, shared by the thread that runs it and the caller that waits for it.
struct Exchange {
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    // "the print service at ADDRESS", once the thread has read the address.
    QString service;
    // The connection while the exchange uses it.
    http_t* connection = nullptr;
    int count = 0;
    // Why no printer was counted.
    QString failure;
};

void RunExchange(Exchange& exchange) {
    // A write to a connection the caller shut down must fail, not end the program, whatever the process does
    // with the signal.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    // Read on this thread: libcups keeps the server's address per thread.
    const char* const server = cupsServer();
    const QString service = QStringLiteral("the print service at ") + QString::fromLocal8Bit(server);
    {
        const std::lock_guard lock(exchange.mutex);
        exchange.service = service;
    }
    int count = 0;
    QString failure;
    http_t* http = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectMilliseconds, nullptr);
    if (!http) {
        failure =
            service + QStringLiteral(" cannot be reached: ") + QString::fromLocal8Bit(std::strerror(errno));
    } else {
        {
            const std::lock_guard lock(exchange.mutex);
            exchange.connection = http;
        }
        httpSetTimeout(http, AnswerSeconds, GiveUp, nullptr);
        cups_dest_t* dests = nullptr;
        const int listed = cupsGetDests2(http, &dests);
        cupsFreeDests(listed, dests);
        count = std::max(listed, 0);
        if (count == 0)
            failure = service + (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE
                                     ? QStringLiteral(" failed: ") + QString::fromUtf8(cupsLastErrorString())
                                     : QStringLiteral(" lists no printer"));
        {
            const std::lock_guard lock(exchange.mutex);
            exchange.connection = nullptr;
        }
        httpClose(http);
    }
    const std::lock_guard lock(exchange.mutex);
    exchange.count = count;
    exchange.failure = failure;
    exchange.ended = true;
    exchange.changed.notify_all();
}

} // namespace

int CountPrinters() {
    // A service that answers a byte now and then never lets a single wait time out: the exchange runs on a
    // thread of its own, and once the bound has passed its connection is shut down so that it ends at once.
    Exchange exchange;
    std::thread worker(RunExchange, std::ref(exchange));
    std::unique_lock lock(exchange.mutex);
    const auto ended = [&exchange] { return exchange.ended; };
    const bool inTime = exchange.changed.wait_for(lock, PrinterCountBound, ended);
    while (!ended()) {
        if (exchange.connection)
            ::shutdown(httpGetFd(exchange.connection), SHUT_RDWR);
        exchange.changed.wait_for(lock, ShutdownInterval, ended);
    }
    lock.unlock();
    worker.join();
    if (!inTime) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("No printer: %1 gave no answer within %2 s")
                                               .arg(exchange.service)
                                               .arg(PrinterCountBound.count());
        return 0;
    }
    if (exchange.count == 0)
        qCWarning(lcPrinting).noquote() << QStringLiteral("No printer: ") + exchange.failure;
    return exchange.count;
}
