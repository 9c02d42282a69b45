#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

inline constexpr int AnswerCount = 5;

// One question of the bank. Its texts view the bank's own bytes as the file stores them: single-byte
// Windows-1251.
struct TStorage {
    std::string_view QuestionText;
    std::int32_t RightAnswer = 0; // zero-based index into Answers
    std::array<std::string_view, AnswerCount> Answers;
};

// The questions in their current order. The bank owns the unscrambled file its records view. The positions
// past the questions the file holds are empty questions that differ only in their right index, so a header
// larger than the file costs one order entry per question.
class TQuestionBank {
public:
    TQuestionBank() = default;
    // `records` view `text`; positions records.size() to count - 1 are empty questions.
    TQuestionBank(std::unique_ptr<char[]> text, std::size_t textSize, std::vector<TStorage> records,
                  std::size_t count);

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    const TStorage& operator[](std::size_t position) const;
    // The whole unscrambled file, the tail after the last separator included.
    std::string_view Text() const { return {text_.get(), textSize_}; }

    // Whole questions change places.
    void SwapQuestions(std::size_t i, std::size_t j) { std::swap(order_[i], order_[j]); }
    // Two answers of one question change places; the right index follows its text.
    void SwapAnswers(std::size_t position, int a, int b);

private:
    std::unique_ptr<char[]> text_;
    std::size_t textSize_ = 0;
    std::vector<TStorage> records_;
    // Index into records_, or records_.size() + r for the empty question whose right index is r.
    std::vector<std::uint32_t> order_;
};
