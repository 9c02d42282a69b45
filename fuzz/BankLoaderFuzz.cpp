#include "engine/BankLoader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    TQuestionBank bank;
    std::int32_t count = 0;
    BankScanReport report;
    const BankLoadResult result = ParseBank(bytes, bank, count, &report);
    if (result.ok() != (count > 0) || bank.size() != std::size_t(count))
        __builtin_trap();
    for (const TStorage& record : bank)
        if (record.RightAnswer < 0 || record.RightAnswer >= AnswerCount)
            __builtin_trap();
    return 0;
}
