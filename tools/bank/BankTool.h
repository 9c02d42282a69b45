#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// duzivir-bank: dump, check, pack, unpack, import and export question banks with the program's own loader.
// Exit statuses: 0 done, 1 failure (the bank or a file), 2 usage, 3 problems found (check), or problems that
// kept pack, import or export from writing.
int RunBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
