#pragma once

#include "engine/BankLoader.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Scrambles a plain bank text (bytes as stored after unscrambling) into file bytes.
inline std::string Scrambled(std::string_view plain) {
    std::string bytes(plain);
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ BankScrambleMask);
    return bytes;
}

// A bank loaded by the real loader from its plain text.
inline TQuestionBank BankFromPlain(std::string_view plain) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = ParseBank(Scrambled(plain), bank, count);
    if (!result.ok())
        throw std::invalid_argument(result.reason);
    return bank;
}
