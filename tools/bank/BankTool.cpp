#include "BankTool.h"

#include "engine/BankLoader.h"
#include "engine/Cp1251.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr int ExitProblems = 3;

constexpr const char* BankDamaged = "База вопросов отсутствует или повреждена.";

constexpr const char* Usage = R"(Использование:
  duzivir-bank dump FILE             вывести базу вопросов как JSON
  duzivir-bank pack PLAIN -o FILE    упаковать текст UTF-8 в базу вопросов
  duzivir-bank unpack FILE -o PLAIN  распаковать базу вопросов в текст UTF-8
  duzivir-bank check FILE            проверить базу вопросов
)";

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Writes beside the target first and renames, so a failure never leaves half a file.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::random_device entropy;
    const fs::path temporary =
        target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(entropy()));
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (!file) {
        error = "не удаётся создать временный файл рядом с " + path;
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code renameError;
    if (written && closed)
        fs::rename(temporary, target, renameError);
    if (!written || !closed || renameError) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        error = "не удаётся записать файл " + path;
        return false;
    }
    return true;
}

int ReportLoadFailure(const BankLoadResult& result, std::ostream& err) {
    err << BankDamaged << ' ' << result.reason << '\n';
    return ExitFailure;
}

void WriteJsonString(std::ostream& out, const std::string& utf8) {
    out << '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out << "\\\"";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '\n':
            out << "\\n";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\t':
            out << "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out << escaped;
            } else {
                out << c;
            }
        }
    }
    out << '"';
}

int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = LoadBank(path, bank, count);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    out << "{\"count\": " << count << ", \"questions\": [";
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const TStorage& record = bank[i];
        out << (i ? ", " : "") << "{\"text\": ";
        WriteJsonString(out, cp1251::ToUtf8(record.QuestionText));
        out << ", \"right\": " << record.RightAnswer << ", \"answers\": [";
        for (int a = 0; a < AnswerCount; ++a) {
            out << (a ? ", " : "");
            WriteJsonString(out, cp1251::ToUtf8(record.Answers[a]));
        }
        out << "]}";
    }
    out << "]}\n";
    return ExitOk;
}

int Pack(const std::string& plainPath, const std::string& bankPath, std::ostream& err) {
    const std::optional<std::string> plain = ReadWholeFile(plainPath);
    if (!plain) {
        err << "Не удаётся прочитать файл: " << plainPath << '\n';
        return ExitFailure;
    }
    std::string_view text = *plain;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    cp1251::EncodeError where;
    std::optional<std::string> bytes = cp1251::FromUtf8(text, &where);
    if (!bytes) {
        err << plainPath << ", строка " << where.line << ", столбец " << where.column << ": ";
        if (where.invalidUtf8) {
            err << "текст не в кодировке UTF-8\n";
        } else {
            char codePoint[16];
            std::snprintf(codePoint, sizeof codePoint, "U+%04X", unsigned(where.codePoint));
            err << "символ " << codePoint << " нельзя записать в кодировке Windows-1251\n";
        }
        return ExitFailure;
    }
    ScrambleBytes({reinterpret_cast<unsigned char*>(bytes->data()), bytes->size()});

    // Refuse to write a bank the program would refuse to load.
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = ParseBank(*bytes, bank, count);
    if (!result.ok())
        return ReportLoadFailure(result, err);

    std::string error;
    if (!WriteFileAtomically(bankPath, *bytes, error)) {
        err << error << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

int Unpack(const std::string& bankPath, const std::string& plainPath, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    const BankLoadResult result = LoadBank(bankPath, bank, count);
    if (!result.ok())
        return ReportLoadFailure(result, err);
    std::string error;
    if (!WriteFileAtomically(plainPath, cp1251::ToUtf8(bank.Text()), error)) {
        err << error << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err) {
    TQuestionBank bank;
    std::int32_t count = 0;
    BankScanReport scan;
    const BankLoadResult result = LoadBank(path, bank, count, &scan);
    if (!result.ok())
        return ReportLoadFailure(result, err);

    constexpr std::int64_t FieldsPerQuestion = 1 + AnswerCount;
    const std::int64_t questionsInFile = (scan.fieldCount + FieldsPerQuestion - 1) / FieldsPerQuestion;
    const std::int64_t present = std::min<std::int64_t>(questionsInFile, count);
    int problems = 0;
    const auto problem = [&]() -> std::ostream& {
        ++problems;
        return out;
    };

    if (questionsInFile != count)
        problem() << "Число вопросов в заголовке (" << count << ") не совпадает с числом вопросов в файле ("
                  << questionsInFile << ").\n";
    for (std::int64_t k = 0; k < present; ++k) {
        const TStorage& record = bank[k];
        const std::int64_t answers =
            std::min<std::int64_t>(AnswerCount, scan.fieldCount - k * FieldsPerQuestion - 1);
        const std::string name = "Вопрос " + std::to_string(k + 1) + ": ";
        if (record.QuestionText.empty())
            problem() << name << "пустой текст вопроса.\n";
        for (int a = 0; a < answers; ++a)
            if (record.Answers[a].empty())
                problem() << name << "пустой ответ " << a + 1 << ".\n";
        if (answers < AnswerCount)
            problem() << name << "вопрос обрезан, в файле ответов: " << answers << " из " << AnswerCount
                      << "; недостающие ответы будут пустыми.\n";
        if (answers > 0 && scan.marksPerRecord[k] == 0)
            problem() << name << "нет ответа, отмеченного «#»; правильным будет считаться первый.\n";
        if (scan.marksPerRecord[k] > 1)
            problem() << name << "отмечено ответов: " << int(scan.marksPerRecord[k])
                      << "; правильным будет считаться последний из них.\n";
    }
    const std::int64_t surplus = scan.fieldCount - std::int64_t(count) * FieldsPerQuestion;
    if (surplus > 0)
        problem() << "После последнего вопроса лишних полей: " << surplus << "; программа их не читает.\n";
    if (!IsBlank(scan.droppedTail))
        problem() << "Текст после последнего разделителя «@» программа отбрасывает: «"
                  << cp1251::ToUtf8(scan.droppedTail.substr(0, 40)) << "».\n";

    out << "Вопросов: " << count << ". Замечаний: " << problems << ".\n";
    return problems ? ExitProblems : ExitOk;
}

int UsageError(std::ostream& err, const std::string& message) {
    err << message << "\n\n" << Usage;
    return ExitUsage;
}

} // namespace

int RunBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return ExitOk;
    }
    if (args.empty())
        return UsageError(err, "Не указана команда.");

    const std::string& command = args[0];
    std::vector<std::string> operands;
    std::optional<std::string> output;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (i + 1 == args.size() || output)
                return UsageError(err, "После -o нужно одно имя выходного файла.");
            output = args[++i];
        } else {
            operands.push_back(args[i]);
        }
    }

    const bool writes = command == "pack" || command == "unpack";
    if (command != "dump" && command != "check" && !writes)
        return UsageError(err, "Неизвестная команда: " + command);
    if (operands.size() != 1)
        return UsageError(err, "Команде " + command + " нужен ровно один входной файл.");
    if (writes != output.has_value())
        return UsageError(err, writes ? "Команде " + command + " нужен выходной файл: -o FILE."
                                      : "Команда " + command + " не пишет файлов: -o не нужен.");

    if (command == "dump")
        return Dump(operands[0], out, err);
    if (command == "check")
        return Check(operands[0], out, err);
    if (command == "pack")
        return Pack(operands[0], *output, err);
    return Unpack(operands[0], *output, err);
}
