#pragma once

#include <chrono>

// How long counting printers may take in all: connecting and every request to the print service.
inline constexpr std::chrono::seconds PrinterCountBound{5};

// The number of printers the print service lists for this user; 0 when the service cannot be reached or
// does not answer within PrinterCountBound, with the reason logged.
int CountPrinters();
