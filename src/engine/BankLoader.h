#pragma once

#include "Storage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr unsigned char BankSeparator = 0x40; // '@', stored as 0xBF
inline constexpr unsigned char BankRightMark = '#';  // stored as 0xDC
inline constexpr unsigned char BankScrambleMask = 0xF0 ^ 0x0F;
// A header above this is taken as damage.
inline constexpr std::int32_t MaxBankQuestions = 1'000'000;
inline constexpr std::size_t MaxBankFileBytes = std::size_t(1) << 30;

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
    std::vector<std::uint8_t> marksPerRecord; // "#" marks seen per question the file holds (capped at 255)
    std::string_view droppedTail;             // bytes after the last separator, in the bank's text
};

struct BankLoadResult {
    BankLoadError error = BankLoadError::None;
    std::string reason; // for people (UTF-8, Russian); empty on success

    bool ok() const { return error == BankLoadError::None; }
};

// Reads the whole scrambled bank file and builds the questions as views into its unscrambled bytes, which the
// bank keeps. On failure `bank` is left empty and `count` 0: nothing of a failed load remains.
BankLoadResult LoadBank(const std::string& path, TQuestionBank& bank, std::int32_t& count,
                        BankScanReport* report = nullptr);

// The same from file bytes already in memory; the bank keeps a copy.
BankLoadResult ParseBank(std::string_view scrambled, TQuestionBank& bank, std::int32_t& count,
                         BankScanReport* report = nullptr);

// Scrambling is its own inverse.
void ScrambleBytes(std::span<unsigned char> bytes);
