#include "platform/Printers.h"

#include "Deadline.h"
#include "LogCapture.h"
#include "TempDir.h"

#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A Unix socket at `path`: listening (connections are taken by the system until accepted) or bound and
// closed again (connections are refused).
int MakeSocket(const std::string& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        qFatal("cannot bind a socket at %s", path.c_str());
    if (listening && ::listen(fd, 8) == 0)
        return fd;
    ::close(fd);
    return -1;
}

bool Send(int fd, const QByteArray& bytes) {
    return ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// A print service that is not there or does not answer, at a Unix socket: "missing" (nothing at the path),
// "closed" (connections are refused), "silent" (connections are never answered) or "trickling" (every
// connection gets an HTTP answer that never ends, one byte each `trickle`).
class BrokenService {
public:
    BrokenService(const std::string& path, const QString& kind, std::chrono::milliseconds trickle) {
        if (kind != "missing")
            listener_ = MakeSocket(path, kind != "closed");
        if (kind == "trickling")
            server_ = std::thread([this, trickle] { Trickle(trickle); });
    }
    ~BrokenService() { Stop(); }
    BrokenService(const BrokenService&) = delete;
    BrokenService& operator=(const BrokenService&) = delete;

    // Closes every connection and refuses later ones.
    void Stop() {
        if (server_.joinable()) {
            stopping_ = true;
            server_.join();
        }
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
    }

private:
    void Trickle(std::chrono::milliseconds interval) {
        std::vector<int> clients;
        auto next = std::chrono::steady_clock::now() + interval;
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            const auto wait =
                std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
            if (::poll(&waiting, 1, int(std::max(wait.count(), 0L))) > 0) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client >= 0 &&
                    Send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nX-Padding: "))
                    clients.push_back(client);
                continue;
            }
            next += interval;
            std::erase_if(clients, [](int client) {
                if (Send(client, "a"))
                    return false;
                ::close(client);
                return true;
            });
        }
        for (const int client : clients)
            ::close(client);
    }

    int listener_ = -1;
    std::atomic<bool> stopping_ = false;
    std::thread server_;
};

} // namespace

// Counting printers when the print service is not there or does not answer: none, within the bound, and the
// reason logged.
class PrintersTest : public QObject {
    Q_OBJECT
private slots:
    void unreachableServiceCountsNone_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<QString>("reason"); // a pattern of the one line logged
        QTest::newRow("no socket at the address") << "missing" << 0 << "cannot be reached";
        QTest::newRow("a socket nobody listens on") << "closed" << 0 << "cannot be reached";
        QTest::newRow("a service that never answers") << "silent" << 0 << "no answer within 5 s";
        QTest::newRow("an endless answer, a byte each 1.5 s")
            << "trickling" << 1500 << "no answer within 5 s";
        QTest::newRow("an endless answer, a byte each 50 ms") << "trickling" << 50 << "no answer within 5 s";
    }
    void unreachableServiceCountsNone() {
        QFETCH(QString, service);
        QFETCH(int, trickleMs);
        QFETCH(QString, reason);
        const TempDir dir;
        const std::string path = dir.file("cups.sock");
        BrokenService broken(path, service, std::chrono::milliseconds(trickleMs));
        qputenv("CUPS_SERVER", QByteArray::fromStdString(path));
        QStringList logged;
        const LogCapture capture("duzivir.printing",
                                 [&logged](const QString& message) { logged << message; });
        int count = -1;
        // Every call on a thread of its own: the print library reads the server's address once per thread.
        const bool inTime = ReturnsInTime([&count] { count = CountPrinters(); }, [&broken] { broken.Stop(); },
                                          PrinterCountBound + 5s);
        QVERIFY(inTime);
        QCOMPARE(count, 0);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].contains(QRegularExpression(reason)), qPrintable(logged[0]));
    }
};

QTEST_GUILESS_MAIN(PrintersTest)
#include "PrintersTest.moc"
