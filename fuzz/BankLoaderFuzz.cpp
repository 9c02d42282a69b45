/*
 * Parses arbitrary bytes as a bank and traps unless success goes with a positive count, the bank
 * holds exactly count records, and every record has a right answer in [0, AnswerCount) and a
 * question and answers that point inside the bank's own text.
 */
#include "engine/BankLoader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TQuestionBank bank;
    std::int32_t count = 0;
    BankScanReport report;
    const BankLoadResult result =
        ParseBank(std::string_view(reinterpret_cast<const char*>(data), size), bank, count, &report);
    if (result.ok() != (count > 0) || bank.size() != std::size_t(count))
        __builtin_trap();
    const std::string_view text = bank.Text();
    // An empty field passes whatever its pointer is, since it reads no bytes.
    const auto inText = [&](std::string_view field) {
        return field.empty() ||
               (field.data() >= text.data() && field.data() + field.size() <= text.data() + text.size());
    };
    for (std::size_t k = 0; k < bank.size(); ++k) {
        const TStorage& record = bank[k];
        if (record.RightAnswer < 0 || record.RightAnswer >= AnswerCount || !inText(record.QuestionText))
            __builtin_trap();
        for (const std::string_view answer : record.Answers)
            if (!inText(answer))
                __builtin_trap();
    }
    return 0;
}
