#include "Printers.h"

#include <algorithm>
#include <cups/cups.h>

namespace {

// A service that accepts the connection and then stays silent would hold the caller forever; these bound
// the wait for the connection and for each answer.
constexpr int ConnectMilliseconds = 3000;
constexpr double AnswerSeconds = 2.0;

int GiveUp(http_t*, void*) {
    return 0;
}

} // namespace

int CountPrinters() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectMilliseconds, nullptr);
    if (!http)
        return 0;
    httpSetTimeout(http, AnswerSeconds, GiveUp, nullptr);
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    cupsFreeDests(count, dests);
    httpClose(http);
    return std::max(count, 0);
}
