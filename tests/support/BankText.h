#pragma once

#include "engine/BankLoader.h"

#include <string>
#include <string_view>

// Scrambles a plain bank text (bytes as stored after unscrambling) into file bytes.
inline std::string Scrambled(std::string_view plain) {
    std::string bytes(plain);
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ BankScrambleMask);
    return bytes;
}
