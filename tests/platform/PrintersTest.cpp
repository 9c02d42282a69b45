#include "platform/Printers.h"

#include "Deadline.h"
#include "TempDir.h"

#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A Unix socket at `path`: listening (connections are taken by the system and never answered) or bound and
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

} // namespace

// Counting printers when the print service is not there or does not answer: none, and no hang.
class PrintersTest : public QObject {
    Q_OBJECT
private slots:
    void unreachableServiceCountsNone_data() {
        QTest::addColumn<QString>("service");
        QTest::newRow("no socket at the address") << "missing";
        QTest::newRow("a socket nobody listens on") << "closed";
        QTest::newRow("a service that never answers") << "silent";
    }
    void unreachableServiceCountsNone() {
        QFETCH(QString, service);
        const TempDir dir;
        const std::string path = dir.file("cups.sock");
        int listener = -1;
        if (service != "missing")
            listener = MakeSocket(path, service == "silent");
        qputenv("CUPS_SERVER", QByteArray::fromStdString(path));
        int count = -1;
        // Every call on a thread of its own: the print library reads the server's address once per thread.
        const bool inTime = ReturnsInTime([&count] { count = CountPrinters(); },
                                          [&listener] {
                                              if (listener >= 0)
                                                  ::close(listener);
                                              listener = -1;
                                          },
                                          std::chrono::seconds(30));
        if (listener >= 0)
            ::close(listener);
        QVERIFY(inTime);
        QCOMPARE(count, 0);
    }
};

QTEST_GUILESS_MAIN(PrintersTest)
#include "PrintersTest.moc"
