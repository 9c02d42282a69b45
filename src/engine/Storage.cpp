/*
 * Maps each bank position to a stored record or to one of five shared empty questions. Swaps
 * change either the record itself or which empty question an order entry names.
 */
#include "Storage.h"

#include <numeric>
#include <utility>

namespace {

// There is one empty question per right index, so after swaps an empty position can still say
// which answer is right.
constexpr std::array<TStorage, AnswerCount> EmptyQuestions = {
    TStorage{{}, 0, {}}, TStorage{{}, 1, {}}, TStorage{{}, 2, {}}, TStorage{{}, 3, {}}, TStorage{{}, 4, {}}};

// With right 2, swapping 2 and 4 gives 4. With right 1, the same swap leaves it at 1.
int RightAfterSwap(int right, int a, int b) {
    return right == a ? b : right == b ? a : right;
}

} // namespace

TQuestionBank::TQuestionBank(std::unique_ptr<char[]> text, std::size_t textSize,
                             std::vector<TStorage> records, std::size_t count)
    : text_(std::move(text)), textSize_(textSize), records_(std::move(records)), order_(count) {
    const auto stored = static_cast<std::uint32_t>(records_.size());
    // Stored records start in file order. Every later position names the empty question whose
    // right index is 0.
    std::iota(order_.begin(), order_.begin() + stored, 0u);
    std::fill(order_.begin() + stored, order_.end(), stored);
}

const TStorage& TQuestionBank::operator[](std::size_t position) const {
    const std::uint32_t entry = order_[position];
    // For an empty entry, entry minus records_.size() is its right index r.
    return entry < records_.size() ? records_[entry] : EmptyQuestions[entry - records_.size()];
}

void TQuestionBank::SwapAnswers(std::size_t position, int a, int b) {
    std::uint32_t& entry = order_[position];
    if (entry < records_.size()) {
        TStorage& record = records_[entry];
        std::swap(record.Answers[a], record.Answers[b]);
        record.RightAnswer = RightAfterSwap(record.RightAnswer, a, b);
    } else {
        const auto stored = static_cast<std::uint32_t>(records_.size());
        // An empty question has no texts to move. Only its right index changes, by naming a
        // different shared entry.
        entry = stored + RightAfterSwap(static_cast<int>(entry - stored), a, b);
    }
}
