#pragma once

#include <QString>

// The maker's web address, set when the program is built (DUZIVIR_MAKER_ADDRESS).
QString MakerAddress();

// Opens the maker's web address in the default browser; a failure is left to the desktop.
void OpenMakerSite();
