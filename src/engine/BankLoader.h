#pragma once

#include "Storage.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr unsigned char BankSeparator = 0x40; // '@', stored as 0xBF
inline constexpr unsigned char BankRightMark = '#';  // stored as 0xDC
inline constexpr unsigned char BankScrambleMask = 0xF0 ^ 0x0F;
// A header above this is taken as damage: the records alone would take hundreds of megabytes.
inline constexpr std::int32_t MaxBankQuestions = 1'000'000;
inline constexpr long MaxBankFileBytes = 1L << 30;

enum class BankLoadError {
    None,
    CannotOpen,
    CannotRead,
    Empty,
    TooLarge,
    NoSeparator,
    HeaderNotInteger,
    NegativeCount,
    ZeroCount,
    TooManyQuestions,
    OutOfMemory,
};

// What the field scan saw, for tools that explain a bank to a person. The program ignores it.
struct BankScanReport {
    std::int64_t fieldCount = 0;              // complete fields after the header
    std::vector<std::uint8_t> marksPerRecord; // "#" marks seen per stored record
    std::string droppedTail;                  // bytes after the last separator (plain)
};

struct BankLoadResult {
    BankLoadError error = BankLoadError::None;
    std::string reason; // for people (UTF-8, Russian); empty on success

    bool ok() const { return error == BankLoadError::None; }
};

// Reads the whole scrambled bank file in one read and builds the questions.
// On failure `bank` is left empty and `count` 0: nothing of a failed load remains.
BankLoadResult LoadBank(const std::string& path, TQuestionBank& bank, std::int32_t& count,
                        BankScanReport* report = nullptr);

// The same from bytes already in memory; `scrambled` is unscrambled in place.
BankLoadResult ParseBank(std::span<unsigned char> scrambled, TQuestionBank& bank, std::int32_t& count,
                         BankScanReport* report = nullptr);

// Scrambling is its own inverse.
void ScrambleBytes(std::span<unsigned char> bytes);
