#include "BankLoader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace {

BankLoadResult Failure(BankLoadError error, std::string reason) {
    return {error, std::move(reason)};
}

// Decimal digits after optional blanks and one sign; nothing else, and it must fit 32 bits.
std::optional<std::int32_t> HeaderToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (const char c : text.substr(0, kShown)) {
        const auto b = static_cast<unsigned char>(c);
        shown += (b < 0x20 || b >= 0x7F) ? '?' : c;
    }
    if (text.size() > kShown)
        shown += "...";
    return "«" + shown + "»";
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void ScrambleBytes(std::span<unsigned char> bytes) {
    for (unsigned char& b : bytes)
        b ^= BankScrambleMask;
}

BankLoadResult ParseBank(std::span<unsigned char> scrambled, TQuestionBank& bank, std::int32_t& count,
                         BankScanReport* report) {
    bank.clear();
    count = 0;
    if (report)
        *report = {};
    if (scrambled.empty())
        return Failure(BankLoadError::Empty, "Файл пуст");

    ScrambleBytes(scrambled);
    const std::string_view plain(reinterpret_cast<const char*>(scrambled.data()), scrambled.size());

    const std::size_t headerEnd = plain.find(char(BankSeparator));
    if (headerEnd == std::string_view::npos)
        return Failure(BankLoadError::NoSeparator, "В файле нет ни одного разделителя полей «@»");
    const std::string_view header = plain.substr(0, headerEnd);
    const std::optional<std::int32_t> headerCount = HeaderToInt(header);
    if (!headerCount)
        return Failure(BankLoadError::HeaderNotInteger,
                       "Заголовок " + Quoted(header) + " не является целым числом");
    if (*headerCount < 0)
        return Failure(BankLoadError::NegativeCount, "Число вопросов в заголовке отрицательно");
    if (*headerCount == 0)
        return Failure(BankLoadError::ZeroCount, "Число вопросов в заголовке равно нулю");
    if (*headerCount > MaxBankQuestions)
        return Failure(BankLoadError::TooManyQuestions,
                       "Число вопросов в заголовке больше " + std::to_string(MaxBankQuestions));

    TQuestionBank records;
    try {
        records.resize(static_cast<std::size_t>(*headerCount));
        if (report)
            report->marksPerRecord.assign(records.size(), 0);
    } catch (const std::bad_alloc&) {
        return Failure(BankLoadError::OutOfMemory, "Не хватает памяти для вопросов");
    }

    // Field scan: a question, then five answers, again and again. Fields past the last
    // record are counted for the report but never stored.
    const std::size_t recordCount = records.size();
    std::size_t q = 0;
    int a = 0;
    bool expectingQuestion = true;
    std::int64_t fields = 0;
    std::size_t pos = headerEnd + 1;
    try {
        for (;;) {
            const std::size_t end = plain.find(char(BankSeparator), pos);
            if (end == std::string_view::npos)
                break;
            std::string_view field = plain.substr(pos, end - pos);
            pos = end + 1;
            ++fields;
            if (expectingQuestion) {
                if (q < recordCount)
                    records[q].QuestionText.assign(field);
                ++q;
                expectingQuestion = false;
                continue;
            }
            if (q - 1 < recordCount) {
                TStorage& record = records[q - 1];
                if (!field.empty() && static_cast<unsigned char>(field.front()) == BankRightMark) {
                    record.RightAnswer = a;
                    field.remove_prefix(1);
                    if (report && report->marksPerRecord[q - 1] < 255)
                        ++report->marksPerRecord[q - 1];
                }
                record.Answers[a].assign(field);
            }
            if (++a == AnswerCount) {
                a = 0;
                expectingQuestion = true;
            }
        }
    } catch (const std::bad_alloc&) {
        return Failure(BankLoadError::OutOfMemory, "Не хватает памяти для текстов вопросов");
    }

    if (report) {
        report->fieldCount = fields;
        report->droppedTail.assign(plain.substr(pos));
    }
    count = *headerCount;
    bank = std::move(records);
    return {};
}

BankLoadResult LoadBank(const std::string& path, TQuestionBank& bank, std::int32_t& count,
                        BankScanReport* report) {
    bank.clear();
    count = 0;
    if (report)
        *report = {};

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return Failure(BankLoadError::CannotOpen, "Файл не найден или не открывается: " + path);
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status))
        return Failure(BankLoadError::CannotOpen, "Это не обычный файл: " + path);
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return Failure(BankLoadError::CannotRead, "Не удаётся узнать размер файла");
    const long size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return Failure(BankLoadError::CannotRead, "Не удаётся узнать размер файла");
    if (size == 0)
        return Failure(BankLoadError::Empty, "Файл пуст");
    if (size > MaxBankFileBytes)
        return Failure(BankLoadError::TooLarge, "Файл больше " + std::to_string(MaxBankFileBytes) + " байт");

    std::unique_ptr<unsigned char[]> buffer;
    try {
        buffer.reset(new unsigned char[static_cast<std::size_t>(size)]);
    } catch (const std::bad_alloc&) {
        return Failure(BankLoadError::OutOfMemory, "Не хватает памяти, чтобы прочитать файл");
    }
    if (std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file.get()) != std::size_t(size))
        return Failure(BankLoadError::CannotRead, "Файл прочитан не полностью");
    file.reset();

    return ParseBank({buffer.get(), static_cast<std::size_t>(size)}, bank, count, report);
}
