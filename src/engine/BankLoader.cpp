/*
 * Loads a question bank from scrambled bytes, which are either read from a regular file or copied
 * from memory. Parse unscrambles the buffer in place while SeparatorScan hands out the separators'
 * offsets. The first field is a decimal question count. Each question then takes one question
 * field and AnswerCount answer fields, and an answer that starts with the right-mark byte becomes
 * the right answer. The buffer's ownership moves into the bank together with the records. Both
 * entry points reset their outputs first and return either a failure code with a message or a
 * default result.
 */
#include "BankLoader.h"

#include "RegularFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

namespace {

BankLoadResult Failure(BankLoadError error, std::string reason) {
    return {error, std::move(reason)};
}

// Decimal digits after optional blanks and one sign, nothing else. A value beyond 32 bits keeps its sign.
std::optional<std::int64_t> HeaderValue(std::string_view text) {
    // Only spaces are skipped, so tabs and trailing blanks are rejected. The value saturates at
    // 2^32 so that a long digit string cannot overflow. "-99999999999" gives -2^32, which the
    // caller still sees as negative.
    constexpr std::int64_t Beyond32Bits = std::int64_t(1) << 32;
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
        value = std::min(value * 10 + (c - '0'), Beyond32Bits);
    }
    return negative ? -value : value;
}

std::string Quoted(std::string_view text) {
    // Up to 40 bytes are shown, with control and non-ASCII bytes each replaced by '?'. A multibyte
    // character therefore shows as several '?'.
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

// Unscrambles the bytes eight at a time as it goes and yields the separators' offsets in order.
class SeparatorScan {
public:
    explicit SeparatorScan(std::span<char> bytes) : bytes_(bytes) {}

    static constexpr std::size_t End = std::numeric_limits<std::size_t>::max();

    // The next separator's offset, or End once every byte is unscrambled.
    std::size_t Next() {
        // A word can hold no separator at all, so this keeps unscrambling words until it finds one
        // or reaches the end. The flag is bit 7 of its byte, so the lowest set bit divided by 8
        // gives the byte's index in the word, and clearing that bit moves on to the next separator
        // in address order.
        while (pending_ == 0) {
            if (next_ >= bytes_.size())
                return End;
            UnscrambleWord();
        }
        const int bit = std::countr_zero(pending_);
        pending_ &= pending_ - 1;
        return word_ + static_cast<std::size_t>(bit / 8);
    }

private:
    // Multiplying by 0x0101010101010101 repeats the byte in all eight byte positions.
    static constexpr std::uint64_t EveryByte(unsigned char b) { return 0x0101010101010101ull * b; }

    void UnscrambleWord() {
        char* const at = bytes_.data() + next_;
        const std::size_t length = std::min<std::size_t>(8, bytes_.size() - next_);
        std::uint64_t word = 0; // bytes past the end unscramble to 0xFF, no separator
        if (length == 8)
            std::memcpy(&word, at, 8); // a constant size: one load
        else
            std::memcpy(&word, at, length);
        // The unscrambled word is written back, so the buffer holds the plain text that the fields
        // are cut from.
        word ^= EveryByte(BankScrambleMask);
        if (length == 8)
            std::memcpy(at, &word, 8);
        else
            std::memcpy(at, &word, length);
        // 0x80 in exactly the bytes that are separators: no carry crosses a byte.
        constexpr std::uint64_t Low7 = EveryByte(0x7F);
        const std::uint64_t x = word ^ EveryByte(BankSeparator);
        // x is zero exactly in the separator bytes. For a zero byte the expression inside the
        // negation gives 0x7F, which negates to 0x80. For a byte of 0x01, the sum 0x01 + 0x7F sets
        // bit 7, so the byte negates to 0. A byte with bit 7 already set gets bit 7 from x
        // instead.
        std::uint64_t separators = ~(((x & Low7) + Low7) | x | Low7);
        // On big-endian machines the first byte is the most significant, so the swap moves its
        // flag to the low bits that countr_zero reads first.
        if constexpr (std::endian::native == std::endian::big)
            separators = __builtin_bswap64(separators);
        pending_ = separators;
        word_ = next_;
        next_ += length;
    }

    std::span<char> bytes_;
    std::size_t next_ = 0;      // first byte not yet unscrambled
    std::size_t word_ = 0;      // offset of the word `pending_` describes
    std::uint64_t pending_ = 0; // separators of that word not yet yielded, one high bit per byte
};

BankLoadResult Parse(FileContents file, TQuestionBank& bank, std::int32_t& count, BankScanReport* report) {
    // The checks run in this order: empty file, no separator, non-integer header, then a negative,
    // zero or too large count.
    if (file.size == 0)
        return Failure(BankLoadError::Empty, "Файл пуст");

    char* const text = file.bytes.get();
    SeparatorScan scan({text, file.size});
    const std::size_t headerEnd = scan.Next();
    if (headerEnd == SeparatorScan::End)
        return Failure(BankLoadError::NoSeparator, "В файле нет ни одного разделителя полей «@»");
    const std::string_view header(text, headerEnd);
    const std::optional<std::int64_t> headerCount = HeaderValue(header);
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

    // A question takes six separators, except a last one cut short.
    constexpr std::size_t FieldsPerQuestion = 1 + AnswerCount;
    const auto wanted = static_cast<std::size_t>(*headerCount);
    std::vector<TStorage> records;
    try {
        // The reservation is capped by what the file size can hold. A huge count in the header
        // therefore cannot force a huge allocation, and the +1 leaves room for a last, shortened
        // record.
        records.reserve(std::min(wanted, file.size / FieldsPerQuestion + 1));
        if (report)
            report->marksPerRecord.reserve(records.capacity());

        // A question, then five answers, again and again; fields past the last question are only counted.
        TStorage record;
        std::uint8_t marks = 0;
        std::size_t slot = 0; // 0 the question, 1 to 5 its answers
        std::int64_t fields = 0;
        std::size_t start = headerEnd + 1;
        // A field is the bytes between the previous separator and this one. Bytes after the last
        // separator never form a field and are reported as droppedTail.
        for (std::size_t end; (end = scan.Next()) != SeparatorScan::End; start = end + 1) {
            ++fields;
            // Once `wanted` records are built, any further fields are only counted.
            if (records.size() == wanted)
                continue;
            std::string_view field(text + start, end - start);
            if (slot == 0) {
                record.QuestionText = field;
            } else {
                // A later marked answer overwrites RightAnswer, so the last mark wins. `marks`
                // stops at 255 and lets the report show how many answers carried the mark.
                if (!field.empty() && static_cast<unsigned char>(field.front()) == BankRightMark) {
                    record.RightAnswer = static_cast<std::int32_t>(slot - 1);
                    field.remove_prefix(1);
                    if (marks < 255)
                        ++marks;
                }
                record.Answers[slot - 1] = field;
            }
            if (++slot == FieldsPerQuestion) {
                records.push_back(record);
                if (report)
                    report->marksPerRecord.push_back(marks);
                // The record is reset so the next question starts with empty answers and the
                // default RightAnswer.
                record = {};
                marks = 0;
                slot = 0;
            }
        }
        // A question cut short by the end of the file is kept. A question followed by two answers
        // gives a record whose remaining answers are empty.
        if (slot > 0) {
            records.push_back(record);
            if (report)
                report->marksPerRecord.push_back(marks);
        }
        if (report) {
            report->fieldCount = fields;
            report->droppedTail = std::string_view(text + start, file.size - start);
        }
        // The bank and `count` receive the header's number of questions even when the file held
        // fewer records.
        bank = TQuestionBank(std::move(file.bytes), file.size, std::move(records), wanted);
    } catch (const std::bad_alloc&) {
        if (report)
            *report = {};
        return Failure(BankLoadError::OutOfMemory, "Не хватает памяти для вопросов");
    }
    count = static_cast<std::int32_t>(wanted);
    return {};
}

BankLoadError LoadError(FileReadError error) {
    switch (error) {
    // A file that is not a regular file is reported as CannotOpen. The return after the switch
    // covers values outside the enumeration.
    case FileReadError::None:
        return BankLoadError::None;
    case FileReadError::CannotOpen:
    case FileReadError::NotRegularFile:
        return BankLoadError::CannotOpen;
    case FileReadError::TooLarge:
        return BankLoadError::TooLarge;
    case FileReadError::CannotRead:
        return BankLoadError::CannotRead;
    case FileReadError::OutOfMemory:
        return BankLoadError::OutOfMemory;
    }
    return BankLoadError::CannotRead;
}

} // namespace

// XOR is its own inverse, so applying this a second time restores the bytes.
void ScrambleBytes(std::span<unsigned char> bytes) {
    for (unsigned char& b : bytes)
        b ^= BankScrambleMask;
}

// The input is copied because Parse unscrambles in place and the bank takes ownership of the
// buffer. The size is checked before allocating, and make_unique_for_overwrite skips zero-filling
// because every byte is copied in right after.
BankLoadResult ParseBank(std::string_view scrambled, TQuestionBank& bank, std::int32_t& count,
                         BankScanReport* report) {
    bank = {};
    count = 0;
    if (report)
        *report = {};
    if (scrambled.size() > MaxBankFileBytes)
        return Failure(BankLoadError::TooLarge, "База больше " + std::to_string(MaxBankFileBytes) + " байт");
    FileContents copy;
    try {
        copy.bytes = std::make_unique_for_overwrite<char[]>(scrambled.size());
    } catch (const std::bad_alloc&) {
        return Failure(BankLoadError::OutOfMemory, "Не хватает памяти для вопросов");
    }
    std::copy(scrambled.begin(), scrambled.end(), copy.bytes.get());
    copy.size = scrambled.size();
    return Parse(std::move(copy), bank, count, report);
}

BankLoadResult LoadBank(const std::string& path, TQuestionBank& bank, std::int32_t& count,
                        BankScanReport* report) {
    bank = {};
    count = 0;
    if (report)
        *report = {};
    FileContents file;
    // The read is limited to MaxBankFileBytes, and the reader's own message is passed through on
    // failure.
    const FileReadResult read = ReadRegularFile(path, MaxBankFileBytes, file);
    if (!read.ok())
        return Failure(LoadError(read.error), read.message);
    return Parse(std::move(file), bank, count, report);
}
