#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One question of the bank. Texts are kept as the bank stores them: single-byte Windows-1251.
struct TStorage {
    std::string QuestionText;
    std::int32_t RightAnswer = 0; // zero-based index into Answers
    std::array<std::string, 5> Answers;
};

using TQuestionBank = std::vector<TStorage>;

inline constexpr int AnswerCount = 5;
