#pragma once

#include "engine/Storage.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text taken from a source file. origins[i] is the source offset of byte i, so that a message can point at
// the line and column of any character.
struct SourceText {
    std::string utf8;
    std::vector<std::size_t> origins;

    void Append(char c, std::size_t origin) {
        utf8 += c;
        origins.push_back(origin);
    }
    // A line break as the bank stores it.
    void AppendLineBreak(std::size_t origin) {
        Append('\r', origin);
        Append('\n', origin);
    }
    // Drops blanks and line breaks at both ends.
    void Trim();
};

// A question with five answers and one right, as a source gives it.
struct SourceQuestion {
    int line = 0; // where it begins, 1-based
    SourceText text;
    std::array<SourceText, AnswerCount> answers;
    int right = 0;
};

struct SkippedQuestion {
    int line = 0;
    std::string reason;
};

struct ParsedSource {
    std::vector<SourceQuestion> questions;
    std::vector<SkippedQuestion> skipped; // in source order
};

// A question as the bank holds it, texts in UTF-8.
struct BankQuestion {
    std::string text;
    std::array<std::string, AnswerCount> answers;
    int right = 0;
};

// One plain multiple-choice format: reading a source (UTF-8 without a byte-order mark) and writing it back.
struct SourceFormat {
    const char* name;
    ParsedSource (*parse)(std::string_view source);
    // Why the question cannot be written so that reading it back gives the same texts; empty when it can.
    std::string (*refusal)(const BankQuestion& question);
    void (*write)(std::string& out, const BankQuestion& question, int number);
};

extern const SourceFormat AikenFormat;
extern const SourceFormat GiftFormat;

// Shared by the formats.
bool IsBlank(char c);
// Why a text cannot stand in a format that trims its texts and keeps line breaks only as CR LF; empty when it
// can.
std::string TrimmedTextRefusal(std::string_view text, std::string_view what);

// Calls onLine(number, offset, content) for every line of `source`, numbered from 1; content has no CR LF
// or LF.
template <class OnLine>
void ForEachLine(std::string_view source, OnLine onLine) {
    std::size_t start = 0;
    for (int number = 1; start < source.size(); ++number) {
        std::size_t end = source.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? source.size() : end + 1;
        if (end == std::string_view::npos)
            end = source.size();
        if (end > start && source[end - 1] == '\r')
            --end;
        onLine(number, start, source.substr(start, end - start));
        start = next;
    }
}
