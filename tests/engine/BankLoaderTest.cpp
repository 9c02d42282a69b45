/*
 * Checks LoadBank and ParseBank against banks written through Scrambled into a temporary
 * directory. A bank is a header count ended by '@', then records of one question and five answers,
 * each field ended by '@'. Every failure must give an error and a reason, and must leave the bank
 * empty with count 0. Successes are checked field by field, including how a leading '#' marks the
 * right answer. A BankScanReport, when one is passed, records the field count, the marks per
 * record and any text after the last separator.
 */
#include "engine/BankLoader.h"

#include "BankText.h"
#include "Fifo.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Result, bank and count from one load; count starts at -1, which is not a count any load reports.
struct Loaded {
    BankLoadResult result;
    TQuestionBank bank;
    std::int32_t count = -1;
};

// Scrambles the plain text, writes it to a file in a fresh TempDir and loads it into a Loaded.
Loaded LoadPlain(std::string_view plain) {
    TempDir dir;
    Loaded loaded;
    loaded.result = LoadBank(dir.write("Durevozu.rus", Scrambled(plain)), loaded.bank, loaded.count);
    return loaded;
}

// Builds one record's fields, each ended by '@': Question("Q", {"#a", "b"}) gives "Q@#a@b@".
std::string Question(std::string_view text, std::initializer_list<std::string_view> answers) {
    std::string fields = std::string(text) + "@";
    for (const auto answer : answers)
        fields += std::string(answer) + "@";
    return fields;
}

struct FailureCase {
    const char* name;
    std::string plain;
    BankLoadError error;
};

class BankLoadFailure : public testing::TestWithParam<FailureCase> {};

// The bank starts with three records and count 3, so these checks prove a failed load clears what
// it was handed instead of keeping the old contents.
TEST_P(BankLoadFailure, LeavesNothingAndKeepsTheReason) {
    TempDir dir;
    TQuestionBank bank = BankFromPlain("3@");
    std::int32_t count = 3;
    const BankLoadResult result = LoadBank(dir.write("bank", Scrambled(GetParam().plain)), bank, count);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason.empty());
    EXPECT_TRUE(bank.empty());
    EXPECT_EQ(count, 0);
}

// One well-formed record with its first answer marked, appended after the headers so that only the
// header decides each failure below.
const std::string OneQuestion = Question("Q", {"#a", "b", "c", "d", "e"});

// The header must be a decimal integer standing right before the first '@'. A line break or blank
// before the '@', letters, '$', a second sign, or a sign with no digits all give HeaderNotInteger.
// The sign is judged before the size: -2147483648 and values far below 32 bits give NegativeCount,
// and -0 gives ZeroCount. Anything above 1,000,000, however long, gives TooManyQuestions, whether
// or not questions follow it.
INSTANTIATE_TEST_SUITE_P(
    Header, BankLoadFailure,
    testing::Values(
        FailureCase{"Empty", "", BankLoadError::Empty},
        FailureCase{"NoSeparator", "3", BankLoadError::NoSeparator},
        FailureCase{"NoSeparatorLongText", "3\r\nQuestion without separators", BankLoadError::NoSeparator},
        FailureCase{"EmptyHeader", "@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"LineBreakBeforeSeparator", "1\r\n@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"TrailingBlank", "1 @" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"Letters", "1a@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"HexNotation", "$1@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"SignOnly", "-@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"TwoSigns", "+-1@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"BlankAfterSign", "+ 1@" + OneQuestion, BankLoadError::HeaderNotInteger},
        FailureCase{"Negative", "-1@" + OneQuestion, BankLoadError::NegativeCount},
        FailureCase{"Lowest32Bit", "-2147483648@", BankLoadError::NegativeCount},
        FailureCase{"FarBelow32Bits", "-99999999999999999999@", BankLoadError::NegativeCount},
        FailureCase{"Zero", "0@" + OneQuestion, BankLoadError::ZeroCount},
        FailureCase{"MinusZero", "-0@" + OneQuestion, BankLoadError::ZeroCount},
        FailureCase{"AboveSaneMaximum", "1000001@" + OneQuestion, BankLoadError::TooManyQuestions},
        FailureCase{"Largest32Bit", "2147483647@", BankLoadError::TooManyQuestions},
        FailureCase{"Above32Bits", "2147483648@" + OneQuestion, BankLoadError::TooManyQuestions},
        FailureCase{"FarAbove32Bits", "99999999999999999999@", BankLoadError::TooManyQuestions}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BankLoader, MissingFileCannotBeOpened) {
    TempDir dir;
    TQuestionBank bank;
    std::int32_t count;
    EXPECT_EQ(LoadBank(dir.file("absent.rus"), bank, count).error, BankLoadError::CannotOpen);
}

TEST(BankLoader, DirectoryIsNotABank) {
    TempDir dir;
    TQuestionBank bank;
    std::int32_t count;
    // A directory path fails as CannotOpen, and the reason must carry the loader's phrase for a
    // directory.
    const BankLoadResult result = LoadBank(dir.path().string(), bank, count);
    EXPECT_EQ(result.error, BankLoadError::CannotOpen);
    EXPECT_NE(result.reason.find("это каталог"), std::string::npos) << result.reason;
}

TEST(BankLoader, FifoIsRefusedWithoutWaitingForAWriter) {
    TempDir dir;
    const std::string fifo = dir.file("bank.rus");
    MakeFifo(fifo);
    TQuestionBank bank;
    std::int32_t count;
    BankLoadResult result;
    // ReturnsInTime guards the call because opening a FIFO for reading blocks until a writer
    // appears. The loader must refuse it as not a regular file without waiting on it.
    EXPECT_TRUE(ReturnsInTime(fifo, [&] { result = LoadBank(fifo, bank, count); }));
    EXPECT_EQ(result.error, BankLoadError::CannotOpen);
    EXPECT_NE(result.reason.find("не обычный файл"), std::string::npos) << result.reason;
}

TEST(BankLoader, BytesAboveTheLimitAreRefusedUntouched) {
    // Never touched, so the pages are never made.
    const std::size_t size = MaxBankFileBytes + 1;
    // Anonymous, read-only and with no reserved swap, so a buffer one byte over MaxBankFileBytes
    // costs no memory. ParseBank must refuse it on its length alone.
    void* const bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(bytes, MAP_FAILED);
    TQuestionBank bank;
    std::int32_t count;
    EXPECT_EQ(ParseBank({static_cast<const char*>(bytes), size}, bank, count).error, BankLoadError::TooLarge);
    munmap(bytes, size);
}

TEST(BankLoader, UnreadableFileFails) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.write("bank", Scrambled("1@" + OneQuestion));
    // perms::none removes every permission bit, so a non-root owner cannot open the file for
    // reading.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    TQuestionBank bank;
    std::int32_t count;
    EXPECT_EQ(LoadBank(path, bank, count).error, BankLoadError::CannotOpen);
}

TEST(BankLoader, StoredBytesAreInverted) {
    // "1@Q@#a@b@c@d@e@" as stored: the separator is 0xBF and the mark 0xDC.
    const std::string stored = "\xCE\xBF\xAE\xBF\xDC\x9E\xBF\x9D\xBF\x9C\xBF\x9B\xBF\x9A\xBF";
    TempDir dir;
    TQuestionBank bank;
    std::int32_t count;
    ASSERT_TRUE(LoadBank(dir.write("bank", stored), bank, count).ok());
    ASSERT_EQ(count, 1);
    EXPECT_EQ(bank[0].QuestionText, "Q");
    EXPECT_EQ(bank[0].RightAnswer, 0);
    EXPECT_EQ(bank[0].Answers[0], "a");
    EXPECT_EQ(bank[0].Answers[4], "e");
}

TEST(BankLoader, ThreeQuestionsWithTrailingLineBreak) {
    // The line break after the last separator is a dropped tail, not a field, so exactly three
    // records load; their marks at positions 1, 4 and 0 become RightAnswer.
    const Loaded loaded = LoadPlain("3@" + Question("Q1", {"a", "#b", "c", "d", "e"}) +
                                    Question("Q2", {"a", "b", "c", "d", "#e"}) +
                                    Question("Q3", {"#a", "b", "c", "d", "e"}) + "\r\n");
    ASSERT_TRUE(loaded.result.ok()) << loaded.result.reason;
    ASSERT_EQ(loaded.count, 3);
    ASSERT_EQ(loaded.bank.size(), 3u);
    EXPECT_EQ(loaded.bank[0].RightAnswer, 1);
    EXPECT_EQ(loaded.bank[1].RightAnswer, 4);
    EXPECT_EQ(loaded.bank[2].RightAnswer, 0);
    EXPECT_EQ(loaded.bank[1].Answers[4], "e");
    EXPECT_EQ(loaded.bank[2].QuestionText, "Q3");
}

TEST(BankLoader, HeaderMayHaveLeadingBlanksAndSign) {
    // Leading blanks, a plus sign and leading zeros are accepted; compare TrailingBlank and
    // BlankAfterSign above, which fail.
    for (const char* header : {"  1", "+1", " +1", "01"}) {
        const Loaded loaded = LoadPlain(std::string(header) + "@" + OneQuestion);
        EXPECT_TRUE(loaded.result.ok()) << header;
        EXPECT_EQ(loaded.count, 1) << header;
    }
}

TEST(BankLoader, FieldsKeepEveryByte) {
    // Fields split only at '@' and keep every byte, blanks and CR LF included. A '#' marks an
    // answer only as the field's first byte, so "\r\n#b" stays plain text while the fifth answer's
    // leading '#' sets RightAnswer 4.
    const Loaded loaded =
        LoadPlain("1@ \xC2\xEE\xEF\xF0\xEE\xF1\r\n@ a @\r\n#b@\r\nc@@#\xEE\xF2\xE2\xE5\xF2 @");
    ASSERT_TRUE(loaded.result.ok());
    const TStorage& q = loaded.bank[0];
    EXPECT_EQ(q.QuestionText, " \xC2\xEE\xEF\xF0\xEE\xF1\r\n"); // " Вопрос\r\n" in Windows-1251
    EXPECT_EQ(q.Answers[0], " a ");
    EXPECT_EQ(q.Answers[1], "\r\n#b") << "a mark after a line break is no mark";
    EXPECT_EQ(q.Answers[2], "\r\nc");
    EXPECT_EQ(q.Answers[3], "") << "an empty field is an empty answer";
    EXPECT_EQ(q.Answers[4], "\xEE\xF2\xE2\xE5\xF2 ");
    EXPECT_EQ(q.RightAnswer, 4);
}

struct MarkCase {
    const char* name;
    std::string plain;
    int right;
    std::array<const char*, 5> answers;
    const char* question;
};

class BankMarks : public testing::TestWithParam<MarkCase> {};

// Each case gives the plain bank, the expected right index, the five stored answers and the stored
// question.
TEST_P(BankMarks, RightAnswerAndStoredTexts) {
    const Loaded loaded = LoadPlain(GetParam().plain);
    ASSERT_TRUE(loaded.result.ok());
    const TStorage& q = loaded.bank[0];
    EXPECT_EQ(q.RightAnswer, GetParam().right);
    EXPECT_EQ(q.QuestionText, GetParam().question);
    for (int a = 0; a < AnswerCount; ++a)
        EXPECT_EQ(q.Answers[a], GetParam().answers[a]) << "answer " << a;
}

// A leading '#' is stripped from an answer and marks it; with no mark RightAnswer stays 0, and
// with two marks the later one wins. "##b" keeps one '#' as text and is marked, while a '#'
// elsewhere, or on the question, stays text. A lone '#' becomes an empty answer that is marked
// right.
INSTANTIATE_TEST_SUITE_P(
    Marks, BankMarks,
    testing::Values(
        MarkCase{"None", "1@" + Question("Q", {"a", "b", "c", "d", "e"}), 0, {"a", "b", "c", "d", "e"}, "Q"},
        MarkCase{
            "Third", "1@" + Question("Q", {"a", "b", "#c", "d", "e"}), 2, {"a", "b", "c", "d", "e"}, "Q"},
        MarkCase{"TwoMarksLastWins",
                 "1@" + Question("Q", {"#a", "b", "c", "#d", "e"}),
                 3,
                 {"a", "b", "c", "d", "e"},
                 "Q"},
        MarkCase{"DoubleHashKeepsOne",
                 "1@" + Question("Q", {"a", "##b", "c", "d", "e"}),
                 1,
                 {"a", "#b", "c", "d", "e"},
                 "Q"},
        MarkCase{"HashInsideIsText",
                 "1@" + Question("Q", {"a", "b#", "c", "d", "e"}),
                 0,
                 {"a", "b#", "c", "d", "e"},
                 "Q"},
        MarkCase{"HashOnQuestionStays",
                 "1@" + Question("#Q", {"a", "b", "c", "#d", "e"}),
                 3,
                 {"a", "b", "c", "d", "e"},
                 "#Q"},
        MarkCase{"LoneHashIsEmptyRightAnswer",
                 "1@" + Question("Q", {"a", "b", "c", "d", "#"}),
                 4,
                 {"a", "b", "c", "d", ""},
                 "Q"}),
    [](const auto& info) { return std::string(info.param.name); });

// The header, not the file, fixes the record count: header 3 with one record in the file gives two
// trailing records with empty texts and RightAnswer 0.
TEST(BankLoader, HeaderAboveQuestionsPresentLeavesEmptyRecords) {
    const Loaded loaded = LoadPlain("3@" + Question("Q1", {"a", "b", "#c", "d", "e"}));
    ASSERT_TRUE(loaded.result.ok());
    ASSERT_EQ(loaded.count, 3);
    ASSERT_EQ(loaded.bank.size(), 3u);
    for (int k : {1, 2}) {
        EXPECT_EQ(loaded.bank[k].QuestionText, "");
        EXPECT_EQ(loaded.bank[k].RightAnswer, 0);
        for (const auto& answer : loaded.bank[k].Answers)
            EXPECT_EQ(answer, "");
    }
}

TEST(BankLoader, QuestionCutShortKeepsMissingAnswersEmpty) {
    // Q2, x and #y are each ended by '@', but z has no separator, so z is dropped and answers 2 to
    // 4 stay empty.
    const Loaded loaded = LoadPlain("2@" + OneQuestion + "Q2@x@#y@z");
    ASSERT_TRUE(loaded.result.ok());
    const TStorage& q = loaded.bank[1];
    EXPECT_EQ(q.QuestionText, "Q2");
    EXPECT_EQ(q.Answers[0], "x");
    EXPECT_EQ(q.Answers[1], "y");
    EXPECT_EQ(q.RightAnswer, 1);
    EXPECT_EQ(q.Answers[2], "") << "a last field without separator is dropped";
    EXPECT_EQ(q.Answers[3], "");
}

TEST(BankLoader, FieldsBeyondTheLastRecordAreIgnored) {
    BankScanReport report;
    TempDir dir;
    TQuestionBank bank;
    std::int32_t count;
    // Header 1 is followed by 14 fields (6 + 6 + 2). Only the first record is kept, yet fieldCount
    // counts every field past the header, and marksPerRecord has one entry, holding one mark.
    const std::string plain = "1@" + OneQuestion + Question("Q2", {"#x", "y", "z", "u", "v"}) + "W@#w@";
    ASSERT_TRUE(LoadBank(dir.write("bank", Scrambled(plain)), bank, count, &report).ok());
    EXPECT_EQ(count, 1);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].QuestionText, "Q");
    EXPECT_EQ(bank[0].RightAnswer, 0);
    EXPECT_EQ(report.fieldCount, 14);
    EXPECT_EQ(report.marksPerRecord, std::vector<std::uint8_t>{1});
}

TEST(BankLoader, ReportKeepsTheDroppedTail) {
    BankScanReport report;
    TempDir dir;
    TQuestionBank bank;
    std::int32_t count;
    ASSERT_TRUE(
        LoadBank(dir.write("bank", Scrambled("1@" + OneQuestion + "tail")), bank, count, &report).ok());
    EXPECT_EQ(report.droppedTail, "tail");
    EXPECT_EQ(report.fieldCount, 6);
}

TEST(BankLoader, HeaderOnlyGivesEmptyRecords) {
    // A header with no records after it still yields that many empty records.
    const Loaded loaded = LoadPlain("2@");
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_EQ(loaded.bank.size(), 2u);
}

TEST(BankLoader, LargestSaneHeaderLoads) {
    // 1,000,000 is the largest header accepted, while AboveSaneMaximum shows 1,000,001 failing;
    // every record after the first is empty.
    const Loaded loaded = LoadPlain("1000000@" + OneQuestion);
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_EQ(loaded.bank.size(), 1'000'000u);
    EXPECT_EQ(loaded.bank[0].QuestionText, "Q");
    EXPECT_EQ(loaded.bank[999'999].QuestionText, "");
}

} // namespace
