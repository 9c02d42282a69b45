/*
 * Runs the bank tool in-process and checks its commands pack, unpack, dump and check, along with
 * its exit statuses and its messages. The statuses are 0 for success, 1 for unreadable input or
 * failed writes, 2 for usage errors and 3 for findings or refusals. A fixture packs plain text
 * into banks inside a temporary directory. Parameterized suites cover load failures, inputs that
 * are not regular files, check findings and bad command lines. Only standard error carries
 * diagnostics; dump, check and help write to standard output.
 */
#include "BankTool.h"

#include "BankText.h"
#include "Fifo.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The sentence every failure to load a bank starts with; failures to read plain text must not
// carry it.
constexpr const char* Damaged = "База вопросов отсутствует или повреждена.";

// Unlike the format tests, standard output is kept too, since dump and check write their results
// there.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunBankTool(args, out, err);
    return {status, out.str(), err.str()};
}

// Two questions, the second with quotes, a backslash, a CR LF ending its text, and answers that
// are a tab, a space and «». The bytes after the last "@" are a newline, which unpack must give
// back too.
const std::string GoodPlain = "2@Сколько бит в байте?@4@#8@16@32@64@"
                              "Строка с \"кавычками\"\\\r\n@#да@нет@\t@ @«»@\n";

class BankToolFixture : public testing::Test {
protected:
    // Packs even a text whose fields do not match its header, so that the loader's view of it can be tested.
    std::string Packed(const std::string& plainUtf8, const std::string& name = "bank.rus") {
        const std::string plain = dir.write(name + ".txt", plainUtf8);
        const ToolRun run = Tool({"pack", plain, "-o", dir.file(name), "--force"});
        EXPECT_EQ(run.status, 0) << run.err;
        return dir.file(name);
    }
    TempDir dir;
};

// The expected file is the Windows-1251 form of the plain text put through Scrambled.
TEST_F(BankToolFixture, PackWritesWindows1251Scrambled) {
    const std::string bank = Packed("1@Тест@#а@б@в@г@д@");
    EXPECT_EQ(dir.read("bank.rus"), Scrambled("1@\xD2\xE5\xF1\xF2@#\xE0@\xE1@\xE2@\xE3@\xE4@"));
}

TEST_F(BankToolFixture, UnpackGivesBackTheSameText) {
    const std::string bank = Packed(GoodPlain);
    const ToolRun run = Tool({"unpack", bank, "-o", dir.file("back.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("back.txt"), GoodPlain);
}

// A leading byte order mark is dropped, so the bank equals one packed from the text without it.
TEST_F(BankToolFixture, PackSkipsAByteOrderMark) {
    Packed("\xEF\xBB\xBF"
           "1@Q@#a@b@c@d@e@");
    EXPECT_EQ(dir.read("bank.rus"), Scrambled("1@Q@#a@b@c@d@e@"));
}

// right is the zero-based index of the "#" answer with the mark removed. Quotes, backslashes, CR,
// LF and tab are escaped, and Cyrillic text stays UTF-8.
TEST_F(BankToolFixture, DumpPrintsTheBankAsJson) {
    const ToolRun run = Tool({"dump", Packed(GoodPlain)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"count\": 2, \"questions\": ["
                       "{\"text\": \"Сколько бит в байте?\", \"right\": 1, "
                       "\"answers\": [\"4\", \"8\", \"16\", \"32\", \"64\"]}, "
                       "{\"text\": \"Строка с \\\"кавычками\\\"\\\\\\r\\n\", \"right\": 0, "
                       "\"answers\": [\"да\", \"нет\", \"\\t\", \" \", \"«»\"]}]}\n");
}

TEST_F(BankToolFixture, DumpEscapesControlBytes) {
    const ToolRun run = Tool({"dump", Packed("1@\x01\x1f@#a@b@c@d@e@")});
    EXPECT_NE(run.out.find("\"text\": \"\\u0001\\u001f\""), std::string::npos) << run.out;
}

// A header of 2 with one question still dumps two records; the second has empty text, right 0 and
// five empty answers.
TEST_F(BankToolFixture, DumpListsEveryRecordOfTheHeader) {
    const ToolRun run = Tool({"dump", Packed("2@Q@#a@b@c@d@e@")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("{\"text\": \"\", \"right\": 0, \"answers\": [\"\", \"\", \"\", \"\", \"\"]}"),
              std::string::npos);
}

TEST_F(BankToolFixture, PackNamesLineAndColumnOfAForeignCharacter) {
    const std::string plain = dir.write("plain.txt", "1@Вопрос\nпро π@#a@b@c@d@e@");
    const ToolRun run = Tool({"pack", plain, "-o", dir.file("out.rus")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("строка 2, столбец 5"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("U+03C0"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.rus")));
}

// A header field "3\n" makes pack fail with status 1 and the bank-damaged message, and nothing is
// written.
TEST_F(BankToolFixture, PackRefusesABankTheProgramWouldRefuse) {
    const std::string plain = dir.write("plain.txt", "3\n@Q@#a@b@c@d@e@");
    const ToolRun run = Tool({"pack", plain, "-o", dir.file("out.rus")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(Damaged, 0), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.rus")));
}

// The older bank.rus must be untouched, and no name containing ".tmp" may remain among the
// directory's own entries.
TEST_F(BankToolFixture, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string bank = Packed("1@Q@#a@b@c@d@e@");
    const std::string before = dir.read("bank.rus");
    std::filesystem::create_directory(dir.file("sub"));
    // The target is a directory: the rename fails after the temporary was written.
    const std::string plain = dir.write("p.txt", "1@Q2@#a@b@c@d@e@");
    EXPECT_EQ(Tool({"pack", plain, "-o", dir.file("sub")}).status, 1);
    EXPECT_EQ(dir.read("bank.rus"), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(BankToolFixture, WriteIntoMissingDirectoryFails) {
    const std::string plain = dir.write("p.txt", "1@Q@#a@b@c@d@e@");
    const ToolRun run = Tool({"pack", plain, "-o", dir.file("no/such/dir/bank.rus")});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.empty());
}

// A file that fails to load and a fragment its reason must contain.
struct LoadFailureCase {
    const char* name;
    // The value "<missing>" means no file is created at the path.
    std::string stored; // file bytes; nullptr-like "<missing>" means no file
    const char* reasonPart;
};

class BankToolLoadFailure : public testing::TestWithParam<LoadFailureCase> {};

// dump, check and unpack must all exit 1, start standard error with the damaged-bank sentence,
// name the reason and print nothing to standard output. unpack must create no output file.
TEST_P(BankToolLoadFailure, EveryCommandNamesTheReason) {
    TempDir dir;
    const std::string path =
        GetParam().stored == "<missing>" ? dir.file("absent.rus") : dir.write("bank.rus", GetParam().stored);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"dump", path}, {"check", path}, {"unpack", path, "-o", dir.file("plain.txt")}}) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_EQ(run.err.rfind(Damaged, 0), 0u) << args[0] << ": " << run.err;
        EXPECT_NE(run.err.find(GetParam().reasonPart), std::string::npos) << args[0] << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << args[0];
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("plain.txt")));
}

// 4294967296 is 2 to the power 32; it is reported as above the 1000000 limit rather than wrapping
// to a small count.
INSTANTIATE_TEST_SUITE_P(Reasons, BankToolLoadFailure,
                         testing::Values(LoadFailureCase{"Missing", "<missing>", "не найден"},
                                         LoadFailureCase{"Empty", "", "пуст"},
                                         LoadFailureCase{"NoSeparator", Scrambled("12"), "разделител"},
                                         LoadFailureCase{"HeaderNotInteger", Scrambled("12x@"), "«12x»"},
                                         LoadFailureCase{"Negative", Scrambled("-3@"), "отрицательно"},
                                         LoadFailureCase{"Zero", Scrambled("0@"), "нулю"},
                                         LoadFailureCase{"Above32Bits", Scrambled("4294967296@"),
                                                         "больше 1000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inputs that are no regular file: refused at once, naming the file, and nothing is written.
struct HostileInputCase {
    const char* name;
    // The placeholders are replaced before the run: IN becomes the hostile path and OUT becomes
    // dir/out.
    std::vector<std::string> args; // "IN" is the hostile input, "OUT" an output in the same directory
    bool directory;                // else a FIFO
    // True for commands that read a bank, whose message starts with the damaged-bank sentence;
    // pack and import read plain text and do not.
    bool bankMessage;              // the input was to be a bank
};

class BankToolHostileInput : public testing::TestWithParam<HostileInputCase> {};

// ReturnsInTime bounds the run, so a command that opened the FIFO and waited for a writer fails
// the test rather than hanging it. The message must name the input and say whether it is a
// directory or a FIFO or device, and no output may appear.
TEST_P(BankToolHostileInput, IsRefusedAtOnceAndNamed) {
    TempDir dir;
    const std::string input = dir.file("input");
    if (GetParam().directory)
        std::filesystem::create_directory(input);
    else
        MakeFifo(input);
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args)
        arg = arg == "IN" ? input : arg == "OUT" ? dir.file("out") : arg;
    ToolRun run;
    EXPECT_TRUE(ReturnsInTime(input, [&] { run = Tool(args); }));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(Damaged, 0) == 0, GetParam().bankMessage) << run.err;
    const std::string reason =
        GetParam().directory ? "это каталог" : "это не обычный файл (канал или устройство)";
    EXPECT_NE(run.err.find("Не удаётся прочитать файл " + input + ": " + reason), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BankToolHostileInput,
    testing::Values(
        HostileInputCase{"DumpFifo", {"dump", "IN"}, false, true},
        HostileInputCase{"CheckFifo", {"check", "IN"}, false, true},
        HostileInputCase{"UnpackFifo", {"unpack", "IN", "-o", "OUT"}, false, true},
        HostileInputCase{"ExportFifo", {"export", "--format", "gift", "IN", "-o", "OUT"}, false, true},
        HostileInputCase{"PackFifo", {"pack", "IN", "-o", "OUT"}, false, false},
        HostileInputCase{"ImportFifo", {"import", "--format", "aiken", "IN", "-o", "OUT"}, false, false},
        HostileInputCase{"PackDirectory", {"pack", "IN", "-o", "OUT"}, true, false},
        HostileInputCase{"ImportDirectory", {"import", "--format", "gift", "IN", "-o", "OUT"}, true, false},
        HostileInputCase{"DumpDirectory", {"dump", "IN"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A stream whose every write fails, as standard output on a full disk or closed.
class FailingOutput : public std::streambuf {
protected:
    // Returning eof from overflow and 0 from xsputn makes the first write through the stream fail
    // and set badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Both commands must notice the failed write to standard output, exit 1 and say so on standard
// error.
TEST_F(BankToolFixture, DumpAndCheckFailWhenTheirOutputCannotBeWritten) {
    const std::string bank = Packed("1@Q@#a@b@c@d@e@");
    for (const char* command : {"dump", "check"}) {
        FailingOutput failing;
        std::ostream out(&failing);
        std::ostringstream err;
        EXPECT_EQ(RunBankTool({command, bank}, out, err), 1) << command;
        EXPECT_NE(err.str().find("Не удаётся записать стандартный вывод"), std::string::npos) << err.str();
    }
}

// A header of 2 needs 2 × 6 = 12 fields. The extra "@" splits the first text and gives 13, so pack
// exits 3, names the likely cause, adds check's report of one surplus field and writes nothing.
// With --force the same text is packed.
TEST_F(BankToolFixture, PackRefusesFieldsThatDoNotMatchTheHeader) {
    // The "@" in the first question's text shifts every field after it.
    const std::string plain = dir.write("plain.txt", "2@Адрес почты: a@b.ru?@#1@2@3@4@5@Q2@#a@b@c@d@e@");
    const ToolRun refused = Tool({"pack", plain, "-o", dir.file("bank.rus")});
    EXPECT_EQ(refused.status, 3);
    EXPECT_NE(refused.err.find("полей в тексте 13, а заголовку (2) нужно 12"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("«@» внутри текста"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("После последнего вопроса лишних полей: 1"), std::string::npos)
        << "what check reports comes too: " << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bank.rus")));

    const ToolRun forced = Tool({"pack", plain, "-o", dir.file("bank.rus"), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("bank.rus")));
}

// Findings that do not shift fields are only warnings: the run exits 0, writes the bank and prints
// exactly check's two messages.
TEST_F(BankToolFixture, PackWarnsOfWhatCheckWouldReportAndWrites) {
    const std::string plain = dir.write("plain.txt", "1@Q@a@b@@d@e@");
    const ToolRun run = Tool({"pack", plain, "-o", dir.file("bank.rus")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "Вопрос 1: пустой ответ 3.\nВопрос 1: нет ответа, отмеченного «#»; правильным будет считаться "
              "первый.\n");
    EXPECT_TRUE(std::filesystem::exists(dir.file("bank.rus")));
}

// Failures to read plain text or write the bank give only "cannot read/write file <path>:
// <reason>", exactly, with no damaged-bank sentence.
TEST_F(BankToolFixture, FileFailuresNameTheFileAndTheReasonWithoutTheBankMessage) {
    const ToolRun missing = Tool({"pack", dir.file("absent.txt"), "-o", dir.file("bank.rus")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "Не удаётся прочитать файл " + dir.file("absent.txt") + ": файл или каталог не найден\n");

    const std::string plain = dir.write("plain.txt", "1@Q@#a@b@c@d@e@");
    const ToolRun unwritable = Tool({"pack", plain, "-o", dir.file("no/bank.rus")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err,
              "Не удаётся записать файл " + dir.file("no/bank.rus") + ": файл или каталог не найден\n");
}

struct CheckCase {
    const char* name;
    std::string plain;
    // Fragments that must each appear on standard output; their count must match the "Замечаний:
    // N." total.
    std::vector<std::string> findings; // empty: a clean bank
};

class BankToolCheck : public BankToolFixture, public testing::WithParamInterface<CheckCase> {};

// check exits 0 for a clean bank and 3 when there are findings.
TEST_P(BankToolCheck, ReportsWhatAPersonShouldSee) {
    const ToolRun run = Tool({"check", Packed(GetParam().plain)});
    EXPECT_EQ(run.status, GetParam().findings.empty() ? 0 : 3) << run.out;
    for (const auto& finding : GetParam().findings)
        EXPECT_NE(run.out.find(finding), std::string::npos) << "missing: " << finding << "\n" << run.out;
    EXPECT_NE(run.out.find("Замечаний: " + std::to_string(GetParam().findings.size()) + "."),
              std::string::npos)
        << run.out;
}

// "1@Q@#a@b@c@d@e@R@#x@" leaves R and #x after the first question, so two surplus fields and two
// questions are counted. In CutShortLastQuestion, R has only #x and y as answers, 2 of 5, and the
// "z" after the last "@" is reported as dropped.
INSTANTIATE_TEST_SUITE_P(
    Problems, BankToolCheck,
    testing::Values(
        CheckCase{"Clean", "1@Q@#a@b@c@d@e@\n", {}},
        CheckCase{"HeaderAboveQuestions",
                  "3@Q@#a@b@c@d@e@",
                  {"заголовке (3) не совпадает с числом вопросов в файле (1)"}},
        CheckCase{"NoMark", "1@Q@a@b@c@d@e@", {"Вопрос 1: нет ответа, отмеченного «#»"}},
        CheckCase{"SeveralMarks", "2@Q@#a@b@c@d@e@R@#a@#b@c@#d@e@", {"Вопрос 2: отмечено ответов: 3"}},
        CheckCase{
            "EmptyTexts", "1@@#a@@c@d@e@", {"Вопрос 1: пустой текст вопроса", "Вопрос 1: пустой ответ 2"}},
        CheckCase{"SurplusFields",
                  "1@Q@#a@b@c@d@e@R@#x@",
                  {"заголовке (1) не совпадает с числом вопросов в файле (2)", "лишних полей: 2"}},
        CheckCase{"CutShortLastQuestion",
                  "2@Q@#a@b@c@d@e@R@#x@y@z",
                  {"Вопрос 2: вопрос обрезан, в файле ответов: 2 из 5",
                   "Текст после последнего разделителя «@» программа отбрасывает: «z»"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

class BankToolUsage : public testing::TestWithParam<UsageCase> {};

// Every bad command line exits 2 and prints the usage text to standard error.
TEST_P(BankToolUsage, ExitsWithTwoAndExplains) {
    const ToolRun run = Tool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Использование:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BankToolUsage,
    testing::Values(UsageCase{"NoCommand", {}}, UsageCase{"UnknownCommand", {"show", "x"}},
                    UsageCase{"NoInput", {"dump"}}, UsageCase{"TwoInputs", {"check", "a", "b"}},
                    UsageCase{"PackWithoutOutput", {"pack", "a"}},
                    UsageCase{"OutputWithoutName", {"unpack", "a", "-o"}},
                    UsageCase{"TwoOutputs", {"pack", "a", "-o", "b", "-o", "c"}},
                    UsageCase{"DumpWithOutput", {"dump", "a", "-o", "b"}},
                    UsageCase{"ImportWithoutFormat", {"import", "a", "-o", "b"}},
                    UsageCase{"UnknownFormat", {"export", "--format", "qti", "a", "-o", "b"}},
                    UsageCase{"FormatForPack", {"pack", "--format", "gift", "a", "-o", "b"}},
                    UsageCase{"ForceForImport", {"import", "--format", "gift", "a", "-o", "b", "--force"}},
                    UsageCase{"StrictForCheck", {"check", "a", "--strict"}},
                    UsageCase{"UnknownOption", {"dump", "--verbose", "a"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Asked for, help is output rather than an error: exit 0 on standard output, including the pack
// synopsis.
TEST(BankTool, HelpGoesToStandardOutput) {
    const ToolRun run = Tool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("duzivir-bank pack PLAIN -o FILE"), std::string::npos);
}

} // namespace
