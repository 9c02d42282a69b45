#pragma once

#include "engine/Common.h"

// The candidate's names remembered between runs: key "SOFTWARE\Zadizara\Duzivir" with the string
// values "FirstName", "SecondName" and "Patronymic", kept per machine (system scope). Where the
// per-machine store cannot be written, the user's own store serves instead. Neither call ever
// reports a failure: an inaccessible store leaves the names empty or simply unremembered.

// Missing values read as empty strings.
void ReadIdentity(TUserInfo& user);
void WriteIdentity(const TUserInfo& user);
