// Import from Aiken and GIFT, export back, and the round trip.
#include "BankText.h"
#include "BankTool.h"
#include "TempDir.h"
#include "engine/Cp1251.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The exit status and standard error of one bank tool run; standard output is dropped.
struct ToolRun {
    int status;
    std::string err;
};

// Runs the tool in this process through RunBankTool with string streams, so no files other than
// the ones named in args are touched.
ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunBankTool(args, out, err);
    return {status, err.str()};
}

// A question as the loaded bank holds it, in UTF-8.
struct Question {
    std::string text;
    // Zero-based index of the right answer among answers.
    int right;
    std::vector<std::string> answers;

    // Field-by-field equality lets EXPECT_EQ compare whole vectors of questions.
    bool operator==(const Question&) const = default;
};

// Lets googletest print a Question in a failure message as its quoted text, its right index and
// its quoted answers.
std::ostream& operator<<(std::ostream& out, const Question& question) {
    out << '"' << question.text << "\" right " << question.right << ":";
    for (const auto& answer : question.answers)
        out << " \"" << answer << '"';
    return out;
}

// Loads the bank file with LoadBank and converts every text from Windows-1251 to UTF-8. If loading
// fails, the failure is recorded with its reason and the test goes on comparing whatever the bank
// holds.
std::vector<Question> Loaded(const std::string& path) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = LoadBank(path, bank, count);
    EXPECT_TRUE(result.ok()) << result.reason;
    std::vector<Question> questions;
    for (std::size_t k = 0; k < bank.size(); ++k) {
        Question question{cp1251::ToUtf8(bank[k].QuestionText), bank[k].RightAnswer, {}};
        for (const std::string_view answer : bank[k].Answers)
            question.answers.push_back(cp1251::ToUtf8(answer));
        questions.push_back(question);
    }
    return questions;
}

// Turns each LF into CR LF and copies every other byte unchanged; for example "a\nb\n" becomes
// "a\r\nb\r\n".
std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Options are marked both "A." and "A)". Questions are separated by one or two blank lines. Spaces
// surround the third question's text and first option and follow "ANSWER:". The import must trim
// all of these.
const std::string AikenSource = "Какой город — столица России?\n"
                                "A. Санкт-Петербург\n"
                                "B. Москва\n"
                                "C. Казань\n"
                                "D. Новосибирск\n"
                                "E. Екатеринбург\n"
                                "ANSWER: B\n"
                                "\n"
                                "What is 2 + 2?\n"
                                "A) 3\n"
                                "B) 22\n"
                                "C) 5\n"
                                "D) 0\n"
                                "E) 4\n"
                                "ANSWER: E\n"
                                "\n"
                                "\n"
                                "  Кто написал «Евгения Онегина»?  \n"
                                "A.  Пушкин  \n"
                                "B. Лермонтов\n"
                                "C. Гоголь\n"
                                "D. Толстой\n"
                                "E. Тютчев\n"
                                "ANSWER:   A\n";

// The first question of both sources.
const Question Capital = {"Какой город — столица России?",
                          1,
                          {"Санкт-Петербург", "Москва", "Казань", "Новосибирск", "Екатеринбург"}};

// ANSWER letters map to zero-based indexes: B gives 1, E gives 4, A gives 0.
const std::vector<Question> AikenQuestions = {
    Capital,
    {"What is 2 + 2?", 4, {"3", "22", "5", "0", "4"}},
    {"Кто написал «Евгения Онегина»?", 0, {"Пушкин", "Лермонтов", "Гоголь", "Толстой", "Тютчев"}},
};

// Holds a file comment, a $CATEGORY line, a ::title::, feedback after # and ####, a [plain] format
// tag, every backslash escape, and a question broken by a comment line. The importer must drop or
// resolve each of these.
const std::string GiftSource = "// Вопросы по географии и не только\n"
                               "$CATEGORY: $course$/География\n"
                               "\n"
                               "::Столица::Какой город — столица России? {\n"
                               "\t~Санкт-Петербург\n"
                               "\t=Москва#Верно!\n"
                               "\t~Казань # нет\n"
                               "\t~Новосибирск\n"
                               "\t~Екатеринбург\n"
                               "####Общий отзыв\n"
                               "}\n"
                               "\n"
                               "// Escapes\n"
                               "::Escapes::[plain]Which need a backslash\\: \\~ \\= \\# \\{ \\} \\\\ ?"
                               "{=all of them ~none ~only \\{ and \\} ~only \\: ~a\\nb}\n"
                               "\n"
                               "Многострочный\n"
                               "// comment inside a question\n"
                               "вопрос: сколько будет 1 + 2?\n"
                               "{~1 ~2 =3 ~4 ~5}\n";

// Escapes resolve to their characters, and the "\n" escape in an answer becomes CR LF. The two
// lines of the last question are joined with CR LF and its comment line is dropped. "=3" is the
// third answer, so right is 2.
const std::vector<Question> GiftQuestions = {
    Capital,
    {"Which need a backslash: ~ = # { } \\ ?",
     0,
     {"all of them", "none", "only { and }", "only :", "a\r\nb"}},
    {"Многострочный\r\nвопрос: сколько будет 1 + 2?", 2, {"1", "2", "3", "4", "5"}},
};

// One source to import: the case name, the --format value, the text and the questions expected in
// the bank.
struct ImportCase {
    const char* name;
    const char* format;
    std::string source;
    std::vector<Question> questions;
};

class BankImport : public testing::TestWithParam<ImportCase> {};

// A clean import exits 0, stores exactly the expected questions, prints only the summary "taken N,
// skipped 0" to standard error, and passes the tool's own check with status 0.
TEST_P(BankImport, TakesEveryQuestionAsWritten) {
    TempDir dir;
    const std::string source = dir.write("source.txt", GetParam().source);
    const ToolRun run = Tool({"import", "--format", GetParam().format, source, "-o", dir.file("bank.rus")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Loaded(dir.file("bank.rus")), GetParam().questions);
    EXPECT_EQ(run.err,
              "Взято вопросов: " + std::to_string(GetParam().questions.size()) + ", пропущено: 0.\n");
    EXPECT_EQ(Tool({"check", dir.file("bank.rus")}).status, 0) << "an imported bank is clean";
}

// The variants with a byte order mark and CR LF must load to the same questions as the LF sources.
// A question text spread over two lines keeps its break as CR LF, and answer C gives index 2.
INSTANTIATE_TEST_SUITE_P(
    Sources, BankImport,
    testing::Values(ImportCase{"AikenLf", "aiken", AikenSource, AikenQuestions},
                    ImportCase{"AikenCrLfWithByteOrderMark", "aiken", "\xEF\xBB\xBF" + WithCrLf(AikenSource),
                               AikenQuestions},
                    ImportCase{"AikenQuestionOnTwoLines",
                               "aiken",
                               "Первая строка\nвторая строка\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: C\n",
                               {{"Первая строка\r\nвторая строка", 2, {"a", "b", "c", "d", "e"}}}},
                    ImportCase{"GiftLf", "gift", GiftSource, GiftQuestions},
                    ImportCase{"GiftCrLfWithByteOrderMark", "gift", "\xEF\xBB\xBF" + WithCrLf(GiftSource),
                               GiftQuestions}),
    [](const auto& info) { return std::string(info.param.name); });

// One question the bank cannot hold, before one it can.
struct SkipCase {
    // Case name, used as the test name.
    const char* name;
    const char* format;
    std::string question;
    std::string position; // ", строка L" or ", строка L, столбец C"
    // The reason printed after the position and ": ".
    std::string reason;
};

// Starts with a newline, so it is cut off from the bad question by a blank line; its text "Good?"
// is what the tests look for.
const std::string GoodAiken = "\nGood?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nANSWER: A\n";
// Starts with two newlines, so a blank line separates it from the bad question.
const std::string GoodGift = "\n\nGood? {=1 ~2 ~3 ~4 ~5}\n";

class BankImportSkip : public testing::TestWithParam<SkipCase> {
protected:
    // The bad question first, then the good one in the same format, so line numbers in the report
    // count from the bad question.
    std::string Source() const {
        return GetParam().question + (std::string_view(GetParam().format) == "aiken" ? GoodAiken : GoodGift);
    }
    TempDir dir;
};

// rfind(prefix, 0) == 0 tests that standard error starts with "<source path><position>: <reason>".
// The summary counts 1 taken and 1 skipped, and only "Good?" reaches the bank.
TEST_P(BankImportSkip, ReportsLineAndReasonAndTakesTheRest) {
    const std::string source = dir.write("source.txt", Source());
    const ToolRun run = Tool({"import", "--format", GetParam().format, source, "-o", dir.file("bank.rus")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.rfind(source + GetParam().position + ": " + GetParam().reason + "\n", 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find("Взято вопросов: 1, пропущено: 1.\n"), std::string::npos) << run.err;
    const std::vector<Question> taken = Loaded(dir.file("bank.rus"));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].text, "Good?");
}

// With --strict one skipped question makes the run exit 3, say the bank was not written, and leave
// no output file.
TEST_P(BankImportSkip, StrictWritesNothing) {
    const std::string source = dir.write("source.txt", Source());
    const ToolRun run =
        Tool({"import", "--format", GetParam().format, source, "-o", dir.file("bank.rus"), "--strict"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("не записан"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bank.rus")));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, BankImportSkip,
    testing::Values(
        SkipCase{"AikenFourOptions", "aiken", "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nANSWER: A\n", ", строка 1",
                 "вариантов ответа не пять (4)"},
        SkipCase{"AikenSixOptions", "aiken", "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nANSWER: A\n",
                 ", строка 1", "вариантов ответа не пять (6)"},
        SkipCase{"AikenNoAnswerLine", "aiken", "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\n", ", строка 1",
                 "нет строки ANSWER"},
        SkipCase{"AikenEmptyAnswerLine", "aiken", "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nANSWER:\n", ", строка 1",
                 "в строке ANSWER нет правильного ответа"},
        SkipCase{"AikenSeveralRight", "aiken", "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nANSWER: A, C\n",
                 ", строка 1", "несколько правильных ответов (A, C)"},
        SkipCase{"AikenAnswerNotAnOption", "aiken", "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nANSWER: F\n",
                 ", строка 1", "в строке ANSWER буква, которой нет у вариантов (F)"},
        SkipCase{"AikenEmptyOption", "aiken", "Q?\nA. 1\nB.\nC. 3\nD. 4\nE. 5\nANSWER: A\n", ", строка 1",
                 "пустой вариант ответа (B)"},
        SkipCase{"AikenSeparatorInText", "aiken",
                 "Почта: me@mail.ru?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nANSWER: A\n", ", строка 1, столбец 10",
                 "символ «@» разделяет поля базы и в тексте стоять не может"},
        SkipCase{"AikenOutsideWindows1251", "aiken", "Q?\nA. 1\nB. 2\nC. π ≈ 3\nD. 4\nE. 5\nANSWER: A\n",
                 ", строка 4, столбец 4", "символа нет в кодировке Windows-1251 (U+03C0)"},
        SkipCase{"AikenWrongAnswerWithMark", "aiken", "Q?\nA. 1\nB.  #2\nC. 3\nD. 4\nE. 5\nANSWER: A\n",
                 ", строка 3, столбец 5",
                 "неправильный ответ начинается с «#», а так база отмечает правильный"},
        SkipCase{"GiftTrueFalse", "gift", "Земля круглая? {T}\n", ", строка 1", "вопрос «верно/неверно»"},
        SkipCase{"GiftTrueFalseWord", "gift", "//c\nЗемля плоская? {FALSE#нет}\n", ", строка 2",
                 "вопрос «верно/неверно»"},
        SkipCase{"GiftShortAnswer", "gift", "Автор «Онегина»? {=Пушкин =А. С. Пушкин}\n", ", строка 1",
                 "краткий ответ"},
        SkipCase{"GiftMatching", "gift", "Пары {=кошка -> мяу =собака -> гав =утка -> кря}\n", ", строка 1",
                 "вопрос на сопоставление"},
        SkipCase{"GiftNumerical", "gift", "Сколько будет 2 + 2? {#4}\n", ", строка 1", "числовой ответ"},
        SkipCase{"GiftEssay", "gift", "Опишите лето. {}\n", ", строка 1", "эссе (ответов нет)"},
        SkipCase{"GiftWeighted", "gift", "Q {~%50%1 ~%50%2 ~3 ~4 ~5}\n", ", строка 1", "ответы с весами (%)"},
        SkipCase{"GiftNoRight", "gift", "Q {~1 ~2 ~3 ~4 ~5}\n", ", строка 1", "нет правильного ответа"},
        SkipCase{"GiftTwoRight", "gift", "Q {=1 =2 ~3 ~4 ~5}\n", ", строка 1",
                 "несколько правильных ответов (2)"},
        SkipCase{"GiftThreeOptions", "gift", "Q {=1 ~2 ~3}\n", ", строка 1", "вариантов ответа не пять (3)"},
        SkipCase{"GiftMissingWord", "gift", "Москва — {=столица ~деревня ~3 ~4 ~5} России.\n", ", строка 1",
                 "текст после ответов (вопрос с пропуском слова)"},
        SkipCase{"GiftNoClosingBrace", "gift", "Q {=1 ~2 ~3 ~4 ~5\n", ", строка 1", "нет закрывающей «}»"},
        SkipCase{"GiftSeparatorInAnswer", "gift", "Q {=1 ~2\n~3 ~a@b ~5}\n", ", строка 2, столбец 6",
                 "символ «@» разделяет поля базы и в тексте стоять не может"},
        SkipCase{"GiftOutsideWindows1251", "gift", "Смайлик 🙂? {=1 ~2 ~3 ~4 ~5}\n",
                 ", строка 1, столбец 9", "символа нет в кодировке Windows-1251 (U+1F642)"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no question taken, the run exits 3 even without --strict and writes no bank. The summary
// lists each reason with its count, one per line, after 0 taken and 3 skipped.
TEST(BankImport, NothingValidWritesNothing) {
    TempDir dir;
    const std::string source = dir.write("source.gift", "A? {T}\n\nB? {=x =y}\n\nC? {#1}\n");
    const ToolRun run = Tool({"import", "--format", "gift", source, "-o", dir.file("bank.rus")});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("Взято вопросов: 0, пропущено: 3.\n"
                           "  вопрос «верно/неверно»: 1\n"
                           "  краткий ответ: 1\n"
                           "  числовой ответ: 1\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bank.rus")));
}

// Export, then import of what was exported, gives the same bank byte for byte.
struct RoundTripCase {
    const char* name;
    const char* format;
    // Fields joined by "@": the question count, then for each question its text and five answers,
    // "#" marking the right one.
    std::string plain; // a bank in the plain layout, UTF-8
};

class BankRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Packs the plain text into a bank, exports it, imports the export into a second bank and compares
// the two files byte for byte. The exported source is printed on failure.
TEST_P(BankRoundTrip, ExportThenImportGivesTheSameBytes) {
    TempDir dir;
    const std::string plain = dir.write("plain.txt", GetParam().plain);
    ASSERT_EQ(Tool({"pack", plain, "-o", dir.file("bank.rus")}).status, 0);
    const ToolRun exported =
        Tool({"export", "--format", GetParam().format, dir.file("bank.rus"), "-o", dir.file("source.txt")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const ToolRun imported =
        Tool({"import", "--format", GetParam().format, dir.file("source.txt"), "-o", dir.file("again.rus")});
    ASSERT_EQ(imported.status, 0) << imported.err << dir.read("source.txt");
    EXPECT_EQ(dir.read("again.rus"), dir.read("bank.rus")) << dir.read("source.txt");
}

// Three questions whose fields hold GIFT special characters, a backslash before n, texts like
// Aiken options and an ANSWER line, and a right answer whose own text starts with "#"
// ("##решётка"). Both formats must carry all of them through unchanged.
const std::string Awkward = "3@Строка с \"кавычками\", \\обратной чертой\\ и ~=#{}:%?@#~тильда@=равно@"
                            "{скобки}@: двоеточие@\\n не перевод строки@"
                            "Похоже на вариант A. или B)?@##решётка в правильном@B) b@ANSWER: A@c@d@"
                            "English question, № 3 — «ёлки»?@e1@e2@#e3@e4@e5@";

// GiftLineBreaks has CR LF breaks in the question and in answer 1, and a line starting with "//"
// that must come back as text, not as a GIFT comment.
INSTANTIATE_TEST_SUITE_P(Banks, BankRoundTrip,
                         testing::Values(RoundTripCase{"AikenAwkwardTexts", "aiken", Awkward},
                                         RoundTripCase{"GiftAwkwardTexts", "gift", Awkward},
                                         RoundTripCase{
                                             "GiftLineBreaks", "gift",
                                             "1@Первая\r\nвторая\r\n// не комментарий@#a\r\nb@b@c@d@e@"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExportRefusalCase {
    const char* name;
    const char* format;
    std::string plain;
    // The text expected right after the bank's path at the start of standard error.
    std::string message; // after the bank's path
};

class BankExportRefusal : public testing::TestWithParam<ExportRefusalCase> {};

// A good question is appended to every case, so the export writes exactly one and skips one. pack
// runs with --force because some cases are texts pack refuses by default. An --strict export of
// the same bank must then exit 3 and write nothing.
TEST_P(BankExportRefusal, NamesTheQuestionAndSkipsIt) {
    TempDir dir;
    const std::string plain = dir.write("plain.txt", GetParam().plain + "Good?@#1@2@3@4@5@");
    ASSERT_EQ(Tool({"pack", plain, "-o", dir.file("bank.rus"), "--force"}).status, 0);
    const ToolRun run =
        Tool({"export", "--format", GetParam().format, dir.file("bank.rus"), "-o", dir.file("source.txt")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.rfind(dir.file("bank.rus") + GetParam().message + "\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Записано вопросов: 1, пропущено: 1."), std::string::npos) << run.err;
    EXPECT_NE(dir.read("source.txt").find("Good?"), std::string::npos);
    EXPECT_EQ(Tool({"export", "--format", GetParam().format, dir.file("bank.rus"), "-o",
                    dir.file("strict.txt"), "--strict"})
                  .status,
              3);
    EXPECT_FALSE(std::filesystem::exists(dir.file("strict.txt")));
}

// In EmptyQuestionPastTheFile the plain text "2@" followed by the good question gives a header of
// 2 with only one question in the file. The second record is empty and is reported as question 2.
// In every other case the bad question is question 1.
INSTANTIATE_TEST_SUITE_P(
    Reasons, BankExportRefusal,
    testing::Values(
        ExportRefusalCase{
            "AikenAnswerOnTwoLines", "aiken", "2@Q@#a\r\nb@b@c@d@e@",
            ", вопрос 1: ответ 1 на нескольких строках, а в формате Aiken вариант занимает одну"},
        ExportRefusalCase{
            "AikenQuestionLineLikeAnOption", "aiken", "2@Q\r\nA. x@#a@b@c@d@e@",
            ", вопрос 1: строка текста вопроса читалась бы как вариант ответа или строка ANSWER"},
        ExportRefusalCase{"GiftEmptyAnswer", "gift", "2@Q@#a@@c@d@e@", ", вопрос 1: пустой ответ 2"},
        ExportRefusalCase{"GiftBlankAroundText", "gift", "2@ Q@#a@b@c@d@e@",
                          ", вопрос 1: текст вопроса начинается или кончается пробелом или переводом строки"},
        ExportRefusalCase{"GiftLoneLineFeed", "gift", "2@Q\nR@#a@b@c@d@e@",
                          ", вопрос 1: текст вопроса содержит перевод строки, отличный от CR LF"},
        ExportRefusalCase{"GiftAnswerLikeAWeight", "gift", "2@Q@#%50%@b@c@d@e@",
                          ", вопрос 1: ответ 1 начинается с «%», который GIFT читает как вес"},
        ExportRefusalCase{"EmptyQuestionPastTheFile", "aiken", "2@", ", вопрос 2: пустой текст вопроса"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
