/*
 * Runs the question-bank command line: RunBankTool parses the arguments, checks which options go
 * with which command and calls one of six command functions. Dump, check, unpack and export read
 * the bank through LoadBank, so they see the bank as the loader does. Pack and import build the
 * plain bank text, scramble it and parse it again with ParseBank before anything is written, so a
 * bank that parse rejects is never written. Every output file is written to a temporary beside the
 * target and then renamed into place. Output to standard output is flushed and checked at the end,
 * so a failed write becomes exit status 1.
 */
#include "BankTool.h"

#include "Formats.h"
#include "engine/BankLoader.h"
#include "engine/Cp1251.h"
#include "engine/RegularFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <random>

namespace {

// Exit statuses of RunBankTool: 3 means findings in a bank or source that could be read, while 1
// means the bank or a file could not be read or written.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr int ExitProblems = 3;

// Printed before every loader failure, followed by the loader's own reason.
constexpr const char* BankDamaged = "База вопросов отсутствует или повреждена.";

constexpr const char* Usage = R"(Использование:
  duzivir-bank dump FILE                       вывести базу вопросов как JSON
  duzivir-bank check FILE                      проверить базу вопросов
  duzivir-bank pack PLAIN -o FILE [--force]    упаковать текст UTF-8 в базу вопросов
  duzivir-bank unpack FILE -o PLAIN            распаковать базу вопросов в текст UTF-8
  duzivir-bank import --format aiken|gift SOURCE -o FILE [--strict]
                                               собрать базу из вопросов в формате Aiken или GIFT
  duzivir-bank export --format aiken|gift FILE -o SOURCE [--strict]
                                               записать базу в формате Aiken или GIFT
)";

// A plain text of a bank the loader accepts: at most three UTF-8 bytes a character, and a byte-order mark.
constexpr std::size_t MaxTextFileBytes = 3 * MaxBankFileBytes + 3;
// The UTF-8 byte-order mark, removed only from the very start of text input.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// One question field plus its answer fields; with AnswerCount 5, a header of 3 needs exactly 18
// fields.
constexpr std::int64_t FieldsPerQuestion = 1 + AnswerCount;

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // A mark anywhere other than the first three bytes stays in the text.
    return text;
}

std::string_view View(const FileContents& file) {
    // The view points into the FileContents buffer and is valid only while that object lives.
    return {file.bytes.get(), file.size};
}

// Writes beside the target first and renames, so a failure never leaves half a file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::ostream& err) {
    namespace fs = std::filesystem;
    // The temporary is in the same directory as the target, so the final rename does not cross
    // file systems. The random suffix keeps two runs from choosing the same name.
    const fs::path target(path);
    std::random_device entropy;
    const fs::path temporary =
        target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(entropy()));
    const auto fail = [&](int error) {
        err << "Не удаётся записать файл " << path << ": " << FileErrorText(error) << '\n';
        return false;
    };
    errno = 0;
    // Mode "x" makes fopen fail if the temporary already exists, so an existing file is never
    // truncated.
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (!file)
        return fail(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is taken straight after fwrite, before fclose can change it.
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    // When only the close fails, its errno is reported, because buffered data can still fail to
    // reach the file at close.
    if (written && !closed)
        error = errno;
    std::error_code renamed;
    // The rename happens only when the temporary is complete, and it replaces any existing target.
    if (written && closed)
        fs::rename(temporary, target, renamed);
    if (written && closed && !renamed)
        return true;
    // On any failure the temporary is removed. A failure to remove it is ignored, so the first
    // error is the one reported.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    // A rename error takes precedence over the errno saved from writing or closing.
    return fail(renamed ? renamed.value() : error);
}

// Standard output may be closed or on a full disk: only the flush tells.
int Finished(int status, std::ostream& out, std::ostream& err) {
    // errno is cleared so that any nonzero value afterwards comes from this flush. If the stream
    // fails without setting errno, the message carries no reason.
    errno = 0;
    out.flush();
    // A successful flush returns the status unchanged; a failed flush replaces even status 3 with
    // ExitFailure.
    if (out)
        return status;
    const int error = errno;
    err << "Не удаётся записать стандартный вывод" << (error ? ": " + FileErrorText(error) : std::string())
        << '\n';
    return ExitFailure;
}

std::optional<FileContents> ReadTextFile(const std::string& path, std::ostream& err) {
    FileContents file;
    // Files larger than MaxTextFileBytes are refused by the reader, whose message is printed as
    // is.
    const FileReadResult read = ReadRegularFile(path, MaxTextFileBytes, file);
    if (!read.ok()) {
        err << read.message << '\n';
        return std::nullopt;
    }
    return file;
}

int ReportLoadFailure(const BankLoadResult& result, std::ostream& err) {
    // Always returns ExitFailure, so callers can return its result directly.
    err << BankDamaged << ' ' << result.reason << '\n';
    return ExitFailure;
}

// What a Windows-1251 byte becomes inside a JSON string: its UTF-8 form, or an escape.
struct JsonPiece {
    char bytes[8];
    std::uint8_t size;
};

const std::array<JsonPiece, 256>& JsonPieces() {
    // Built once, on the first call, and reused by every String call afterwards.
    static const std::array<JsonPiece, 256> pieces = [] {
        std::array<JsonPiece, 256> made{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            std::string piece;
            if (c == '"' || c == '\\')
                piece = {'\\', c};
            else if (c == '\n' || c == '\r' || c == '\t')
                piece = {'\\', c == '\n' ? 'n' : c == '\r' ? 'r' : 't'};
            else if (b < 0x20 || b == 0x7F)
                piece = "\\u00" + std::string{"0123456789abcdef"[b >> 4], "0123456789abcdef"[b & 15]};
            else
                piece = cp1251::ToUtf8(std::string_view(&c, 1));
            // copy adds no terminator; the bytes past size stay zero from made{}.
            piece.copy(made[b].bytes, piece.size());
            made[b].size = static_cast<std::uint8_t>(piece.size());
        }
        return made;
    }();
    return pieces;
}

// JSON text through one buffer, handed to the stream whenever it fills.
class JsonOutput {
public:
    explicit JsonOutput(std::ostream& out) : out_(out) {}

    // Each byte is stored and followed by a fullness check, so used_ is below Capacity whenever a
    // write starts.
    void Raw(std::string_view text) {
        for (const char c : text) {
            buffer_[used_++] = c;
            FlushWhenFull();
        }
    }
    void String(std::string_view windows1251) {
        const std::array<JsonPiece, 256>& pieces = JsonPieces();
        Raw("\"");
        for (const char c : windows1251) {
            const JsonPiece& piece = pieces[static_cast<unsigned char>(c)];
            // Copying all eight bytes regardless of the piece size is what the slack after
            // Capacity is for. Only piece.size bytes count, and the rest are overwritten by the
            // next write.
            std::memcpy(buffer_.data() + used_, piece.bytes, sizeof piece.bytes); // the slack takes it whole
            used_ += piece.size;
            FlushWhenFull();
        }
        Raw("\"");
    }
    void Flush() {
        // Nothing flushes on destruction, so the owner must call this after the last write, as
        // Dump does.
        out_.write(buffer_.data(), std::streamsize(used_));
        used_ = 0;
    }

private:
    static constexpr std::size_t Capacity = 1 << 16;

    void FlushWhenFull() {
        if (used_ >= Capacity)
            Flush();
    }

    std::ostream& out_;
    // Capacity bytes plus room for one whole JsonPiece past it.
    std::array<char, Capacity + sizeof(JsonPiece::bytes)> buffer_;
    std::size_t used_ = 0;
};

// Prints the header count as the loader returns it, then every record of the bank. The two can
// differ in a damaged bank, and check reports that case.
int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = LoadBank(path, bank, count);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    JsonOutput json(out);
    // Braces, commas and keys go through Raw; only bank texts go through String, which converts
    // them and escapes them.
    json.Raw("{\"count\": " + std::to_string(count) + ", \"questions\": [");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const TStorage& record = bank[i];
        json.Raw(i ? ", {\"text\": " : "{\"text\": ");
        json.String(record.QuestionText);
        // RightAnswer is printed as stored, as the same index Export compares with 0 to
        // AnswerCount-1.
        json.Raw(", \"right\": " + std::to_string(record.RightAnswer) + ", \"answers\": [");
        for (int a = 0; a < AnswerCount; ++a) {
            if (a)
                json.Raw(", ");
            json.String(record.Answers[a]);
        }
        json.Raw("]}");
    }
    json.Raw("]}\n");
    json.Flush();
    return Finished(ExitOk, out, err);
}

bool IsBlankText(std::string_view text) {
    // Only spaces, tabs, CR and LF count as blank, and an empty text is blank too.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

struct BankFindings {
    std::vector<std::string> problems;
    // Kept apart from problems because WriteBank refuses only on this, not on the other findings.
    bool fieldsMatchHeader = true;
};

// What a person should fix in a bank that loads.
BankFindings FindProblems(const TQuestionBank& bank, std::int32_t count, const BankScanReport& scan) {
    BankFindings findings;
    // This needs an exact match: with count 3 and 6 fields per question, fieldCount must be
    // exactly 18.
    findings.fieldsMatchHeader = scan.fieldCount == count * FieldsPerQuestion;
    // Rounded up so that a partial question counts: 20 fields with 6 per question give (20+5)/6 =
    // 4.
    const std::int64_t questionsInFile = (scan.fieldCount + FieldsPerQuestion - 1) / FieldsPerQuestion;
    const auto problem = [&](std::string text) { findings.problems.push_back(std::move(text)); };

    if (questionsInFile != count)
        problem("Число вопросов в заголовке (" + std::to_string(count) +
                ") не совпадает с числом вопросов в файле (" + std::to_string(questionsInFile) + ").");
    // For record k, answers is the number of answer fields the file really holds, capped at
    // AnswerCount. With 20 fields and k = 3, this is 20 - 18 - 1 = 1, which reports a truncated
    // question.
    for (std::size_t k = 0; k < scan.marksPerRecord.size(); ++k) {
        const TStorage& record = bank[k];
        const std::int64_t answers =
            std::min<std::int64_t>(AnswerCount, scan.fieldCount - std::int64_t(k) * FieldsPerQuestion - 1);
        const std::string name = "Вопрос " + std::to_string(k + 1) + ": ";
        if (record.QuestionText.empty())
            problem(name + "пустой текст вопроса.");
        for (int a = 0; a < answers; ++a)
            if (record.Answers[a].empty())
                problem(name + "пустой ответ " + std::to_string(a + 1) + ".");
        if (answers < AnswerCount)
            problem(name + "вопрос обрезан, в файле ответов: " + std::to_string(answers) + " из " +
                    std::to_string(AnswerCount) + "; недостающие ответы будут пустыми.");
        const int marks = scan.marksPerRecord[k];
        // A record with no answer fields at all is reported only as truncated, not as unmarked.
        if (answers > 0 && marks == 0)
            problem(name + "нет ответа, отмеченного «#»; правильным будет считаться первый.");
        if (marks > 1)
            problem(name + "отмечено ответов: " + std::to_string(marks) +
                    "; правильным будет считаться последний из них.");
    }
    // This counts every field past count * FieldsPerQuestion, including those of a partial extra
    // question.
    const std::int64_t surplus = scan.fieldCount - std::int64_t(count) * FieldsPerQuestion;
    if (surplus > 0)
        problem("После последнего вопроса лишних полей: " + std::to_string(surplus) +
                "; программа их не читает.");
    if (!IsBlankText(scan.droppedTail))
        problem("Текст после последнего разделителя «@» программа отбрасывает: «" +
                cp1251::ToUtf8(scan.droppedTail.substr(0, 40)) + "».");
    return findings;
}

// Findings go to standard output, not to the error stream. A bank that loads but has findings
// gives status 3.
int Check(const std::string& path, std::ostream& out, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    BankScanReport scan;
    const BankLoadResult result = LoadBank(path, bank, count, &scan);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    const BankFindings findings = FindProblems(bank, count, scan);
    for (const std::string& problem : findings.problems)
        out << problem << '\n';
    out << "Вопросов: " << count << ". Замечаний: " << findings.problems.size() << ".\n";
    return Finished(findings.problems.empty() ? ExitOk : ExitProblems, out, err);
}

// Refuses what the program would refuse to load, then writes the scrambled bank.
int WriteBank(std::string bytes, const std::string& bankPath, std::ostream& err, bool force = false) {
    // The plain text is scrambled in place, and ParseBank reads these same bytes, so the bytes
    // that pass the parse are the bytes written.
    ScrambleBytes({reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()});
    TQuestionBank bank;
    std::int32_t count = 0;
    BankScanReport scan;
    const BankLoadResult result = ParseBank(bytes, bank, count, &scan);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    const BankFindings findings = FindProblems(bank, count, scan);
    // All findings are printed even when the file is written.
    for (const std::string& problem : findings.problems)
        err << problem << '\n';
    // Only a field count that disagrees with the header blocks the write, and --force overrides
    // it.
    if (!findings.fieldsMatchHeader && !force) {
        err << "Файл " << bankPath << " не записан: полей в тексте " << scan.fieldCount << ", а заголовку ("
            << count << ") нужно " << count * FieldsPerQuestion
            << ". Чаще всего это «@» внутри текста вопроса или ответа. Записать всё равно: --force.\n";
        return ExitProblems;
    }
    return WriteFileAtomically(bankPath, bytes, err) ? ExitOk : ExitFailure;
}

// Column 0 leaves the column out; it marks a skip of a whole question.
std::string Position(const std::string& path, int line, int column = 0) {
    std::string text = path + ", строка " + std::to_string(line);
    if (column > 0)
        text += ", столбец " + std::to_string(column);
    return text + ": ";
}

int Pack(const std::string& plainPath, const std::string& bankPath, bool force, std::ostream& err) {
    const std::optional<FileContents> plain = ReadTextFile(plainPath, err);
    if (!plain)
        return ExitFailure;
    cp1251::EncodeError where;
    // On failure, where gives the line and column of the first character that could not be
    // converted.
    std::optional<std::string> bytes = cp1251::FromUtf8(WithoutByteOrderMark(View(*plain)), &where);
    if (!bytes) {
        err << Position(plainPath, where.line, where.column);
        if (where.invalidUtf8) {
            err << "текст не в кодировке UTF-8\n";
        } else {
            char codePoint[16];
            // At least four hex digits: code point 0x1F600 prints as U+1F600.
            std::snprintf(codePoint, sizeof codePoint, "U+%04X", unsigned(where.codePoint));
            err << "символ " << codePoint << " нельзя записать в кодировке Windows-1251\n";
        }
        return ExitFailure;
    }
    // Pack is the only caller that passes force; Import relies on the default.
    return WriteBank(std::move(*bytes), bankPath, err, force);
}

int Unpack(const std::string& bankPath, const std::string& plainPath, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = LoadBank(bankPath, bank, count);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    // The text is written as UTF-8 without a byte-order mark, through the same
    // temporary-and-rename path.
    return WriteFileAtomically(plainPath, cp1251::ToUtf8(bank.Text()), err) ? ExitOk : ExitFailure;
}

// A question or a line that was left out, and why.
struct Skip {
    int line = 0;
    // A column is set only for an error inside one field.
    int column = 0; // 0: the whole question
    std::string reason;
};

// "reason (detail)" counts under "reason".
std::string SkipKind(const std::string& reason) {
    // A reason with a detail in parentheses is counted under the text before " (", so skips that
    // differ only in a code point or a count are grouped together. A reason without " (" counts as
    // a whole.
    return reason.substr(0, reason.find(" ("));
}

std::pair<int, int> LineAndColumn(std::string_view source, std::size_t offset) {
    const std::string_view before = source.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1; // npos + 1 == 0
    int column = 1;
    for (std::size_t i = lineStart; i < offset; ++i)
        column += (static_cast<unsigned char>(source[i]) & 0xC0) != 0x80;
    return {static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1, column};
}

// The bank fields of one text, or where in the source it cannot be held.
std::optional<Skip> AppendField(std::string& fields, const SourceText& text, bool right,
                                std::string_view source) {
    // Maps an offset in text.utf8 back to the source through origins, then to a line and column.
    const auto at = [&](std::size_t offset, std::string reason) {
        const auto [line, column] = LineAndColumn(source, text.origins[offset]);
        return Skip{line, column, std::move(reason)};
    };
    cp1251::EncodeError where;
    const std::optional<std::string> bytes = cp1251::FromUtf8(text.utf8, &where);
    const std::size_t separator = text.utf8.find(char(BankSeparator));
    // When both a conversion error and a separator occur, the one earlier in the text is reported:
    // an error at offset 10 with "@" at offset 4 reports the "@".
    if (!bytes && (separator == std::string::npos || where.offset < separator)) {
        if (where.invalidUtf8)
            return at(where.offset, "текст не в кодировке UTF-8");
        char codePoint[16];
        std::snprintf(codePoint, sizeof codePoint, "U+%04X", unsigned(where.codePoint));
        return at(where.offset, "символа нет в кодировке Windows-1251 (" + std::string(codePoint) + ")");
    }
    if (separator != std::string::npos)
        return at(separator, "символ «@» разделяет поля базы и в тексте стоять не может");
    // A wrong answer that begins with the right-answer mark would read back as right, so it is
    // refused. The right answer gets the mark prepended.
    if (!right && bytes->starts_with(char(BankRightMark)))
        return at(0, "неправильный ответ начинается с «#», а так база отмечает правильный");
    if (right)
        fields += char(BankRightMark);
    fields += *bytes;
    // Every field ends with the separator, including the last field of the bank.
    fields += char(BankSeparator);
    return std::nullopt;
}

void ReportSkips(std::vector<Skip>& skips, const std::string& path, std::ostream& err) {
    // Sorting is by line only and is stable, so within one line the parser's skips stay ahead of
    // the ones Import adds.
    std::stable_sort(skips.begin(), skips.end(),
                     [](const Skip& a, const Skip& b) { return a.line < b.line; });
    for (const Skip& skip : skips)
        err << Position(path, skip.line, skip.column) << skip.reason << '\n';
}

// Prints one count line, then one line per reason kind, in the std::map's sorted key order.
void ReportSummary(const char* done, int taken, const std::vector<std::string>& reasons, std::ostream& err) {
    err << done << taken << ", пропущено: " << reasons.size() << ".\n";
    std::map<std::string, int> kinds;
    for (const std::string& reason : reasons)
        ++kinds[SkipKind(reason)];
    for (const auto& [kind, times] : kinds)
        err << "  " << kind << ": " << times << '\n';
}

// Whether anything may be written after `skipped` of `taken + skipped` were left out.
bool MayWrite(int taken, std::size_t skipped, bool strict, const std::string& path, std::ostream& err) {
    // A bank with no questions is never written, even without --strict.
    if (taken == 0) {
        err << "Файл " << path << " не записан: не осталось ни одного вопроса.\n";
        return false;
    }
    if (strict && skipped > 0) {
        err << "Файл " << path << " не записан: с --strict пропуски не допускаются.\n";
        return false;
    }
    return true;
}

int Import(const SourceFormat& format, const std::string& sourcePath, const std::string& bankPath,
           bool strict, std::ostream& err) {
    const std::optional<FileContents> file = ReadTextFile(sourcePath, err);
    if (!file)
        return ExitFailure;
    // The same view is passed to the parser and to LineAndColumn, so origin offsets count from
    // after the byte-order mark.
    const std::string_view source = WithoutByteOrderMark(View(*file));
    const ParsedSource parsed = format.parse(source);

    std::vector<Skip> skips;
    // Questions the parser rejected are whole-question skips, with column 0.
    for (const SkippedQuestion& skipped : parsed.skipped)
        skips.push_back({skipped.line, 0, skipped.reason});
    std::string fields;
    int taken = 0;
    for (const SourceQuestion& question : parsed.questions) {
        // Each question's fields are collected in own, so a field that fails later leaves nothing
        // of that question in fields.
        std::string own;
        std::optional<Skip> skip = AppendField(own, question.text, false, source);
        // Stops at the first field that cannot be held; later answers are not checked.
        for (int a = 0; a < AnswerCount && !skip; ++a)
            skip = AppendField(own, question.answers[a], a == question.right, source);
        if (skip) {
            skips.push_back(std::move(*skip));
            continue;
        }
        fields += own;
        ++taken;
    }
    ReportSkips(skips, sourcePath, err);
    std::vector<std::string> reasons;
    for (const Skip& skip : skips)
        reasons.push_back(skip.reason);
    ReportSummary("Взято вопросов: ", taken, reasons, err);
    if (!MayWrite(taken, skips.size(), strict, bankPath, err))
        return ExitProblems;
    // The header is the number of questions taken followed by the separator, then all their
    // fields.
    return WriteBank(std::to_string(taken) + char(BankSeparator) + fields, bankPath, err);
}

int Export(const SourceFormat& format, const std::string& bankPath, const std::string& sourcePath,
           bool strict, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = LoadBank(bankPath, bank, count);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    std::string source;
    std::vector<std::string> reasons;
    int written = 0;
    for (std::size_t k = 0; k < bank.size(); ++k) {
        const TStorage& record = bank[k];
        // The texts are converted to UTF-8 before the format decides whether it can write them.
        BankQuestion question{cp1251::ToUtf8(record.QuestionText), {}, record.RightAnswer};
        for (int a = 0; a < AnswerCount; ++a)
            question.answers[a] = cp1251::ToUtf8(record.Answers[a]);
        // Numbers follow the position in the bank, so they skip over refused questions.
        const int number = static_cast<int>(k) + 1;
        // An empty refusal means the question can be written; otherwise it is reported, counted
        // and left out.
        const std::string reason = format.refusal(question);
        if (!reason.empty()) {
            err << bankPath << ", вопрос " << number << ": " << reason << '\n';
            reasons.push_back(reason);
            continue;
        }
        format.write(source, question, number);
        ++written;
    }
    ReportSummary("Записано вопросов: ", written, reasons, err);
    if (!MayWrite(written, reasons.size(), strict, sourcePath, err))
        return ExitProblems;
    return WriteFileAtomically(sourcePath, source, err) ? ExitOk : ExitFailure;
}

int UsageError(std::ostream& err, const std::string& message) {
    // The message is followed by a blank line and the full usage text.
    err << message << "\n\n" << Usage;
    return ExitUsage;
}

struct Arguments {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> output;
    std::optional<std::string> format;
    bool force = false;
    bool strict = false;
};

// Reads the options every command shares; returns a usage error message, or nothing.
std::optional<std::string> ReadArguments(const std::vector<std::string>& args, Arguments& read) {
    // args[0] is the command, so the caller must check that args is not empty first.
    read.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o" || arg == "--format") {
            // -o and --format each take the next argument. A repeated option or a missing value is
            // a usage error.
            std::optional<std::string>& value = arg == "-o" ? read.output : read.format;
            if (i + 1 == args.size() || value)
                return "После " + arg + " нужно одно значение.";
            value = args[++i];
        } else if (arg == "--force") {
            read.force = true;
        } else if (arg == "--strict") {
            read.strict = true;
        } else if (arg.size() > 1 && arg.starts_with('-')) {
            return "Неизвестный параметр: " + arg;
        } else {
            read.operands.push_back(arg);
        }
    }
    return std::nullopt;
}

} // namespace

int RunBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is recognised only when it is the sole argument.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return Finished(ExitOk, out, err);
    }
    if (args.empty())
        return UsageError(err, "Не указана команда.");

    Arguments a;
    if (const std::optional<std::string> problem = ReadArguments(args, a))
        return UsageError(err, *problem);
    const std::string& command = a.command;
    const bool converts = command == "import" || command == "export";
    const bool writes = converts || command == "pack" || command == "unpack";
    if (command != "dump" && command != "check" && !writes)
        return UsageError(err, "Неизвестная команда: " + command);
    if (a.operands.size() != 1)
        return UsageError(err, "Команде " + command + " нужен ровно один входной файл.");
    // An output file is required exactly for the commands that write, and refused for the others.
    if (writes != a.output.has_value())
        return UsageError(err, writes ? "Команде " + command + " нужен выходной файл: -o FILE."
                                      : "Команда " + command + " не пишет файлов: -o не нужен.");
    if (a.force && command != "pack")
        return UsageError(err, "--force есть только у команды pack.");
    if (a.strict && !converts)
        return UsageError(err, "--strict есть только у команд import и export.");
    if (converts != a.format.has_value())
        return UsageError(err, converts
                                   ? "Команде " + command + " нужен формат: --format aiken или --format gift."
                                   : "--format есть только у команд import и export.");
    const SourceFormat* format = nullptr;
    // An empty format never matches a name, so format stays null for commands without --format.
    for (const SourceFormat* known : {&AikenFormat, &GiftFormat})
        if (a.format == known->name)
            format = known;
    if (converts && !format)
        return UsageError(err, "Неизвестный формат: " + *a.format + ". Есть aiken и gift.");

    const std::string& input = a.operands[0];
    if (command == "dump")
        return Dump(input, out, err);
    if (command == "check")
        return Check(input, out, err);
    if (command == "pack")
        return Pack(input, *a.output, a.force, err);
    if (command == "unpack")
        return Unpack(input, *a.output, err);
    if (command == "import")
        return Import(*format, input, *a.output, a.strict, err);
    // Only export remains after the checks above.
    return Export(*format, input, *a.output, a.strict, err);
}
