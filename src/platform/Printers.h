#pragma once

// The number of printers the print service lists for this user; 0 when the service cannot be reached or
// does not answer in time.
int CountPrinters();
