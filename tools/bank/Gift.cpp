// GIFT, the multiple-choice part: questions separated by blank lines, "//" comment lines and "$CATEGORY:"
// lines dropped, an optional "::title::" and "[format]", the question text, then "{ =right ~wrong ... }".
// "\~ \= \# \{ \} \: \\" stand for the characters themselves and "\n" for a line break.
#include "Formats.h"

#include <optional>

namespace {

// The characters a backslash escapes. AppendLine reads them and AppendEscaped writes them, so
// reading and writing agree.
constexpr std::string_view Escapable = "~=#{}:\\";
// These marks are skipped before the question text, so Refusal refuses a text that starts with
// one.
constexpr std::string_view FormatMarks[] = {"[html]", "[moodle]", "[plain]", "[markdown]"};

// One character of a question block; an escaped one never has a special meaning.
struct Unit {
    char c;
    bool escaped;
    // For an escaped character this is the offset of its backslash.
    std::size_t origin;
};

using Units = std::vector<Unit>;

bool Is(const Unit& unit, char c) {
    return unit.c == c && !unit.escaped;
}

bool IsBlankUnit(const Unit& unit) {
    return !unit.escaped && IsBlank(unit.c);
}

// Offset of the first unescaped `c` at or after `from`, or units.size().
std::size_t Find(const Units& units, std::size_t from, char c) {
    while (from < units.size() && !Is(units[from], c))
        ++from;
    return from;
}

std::size_t SkipBlanks(const Units& units, std::size_t from, std::size_t end) {
    while (from < end && IsBlankUnit(units[from]))
        ++from;
    return from;
}

bool StartsWith(const Units& units, std::size_t from, std::string_view text) {
    // Compares raw characters; any escaped unit breaks the match. from must not exceed
    // units.size().
    if (units.size() - from < text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (units[from + i].escaped || units[from + i].c != text[i])
            return false;
    return true;
}

// An unescaped newline that joins lines and an escaped "\n" both become CR LF; the result is then
// trimmed.
SourceText Text(const Units& units, std::size_t begin, std::size_t end) {
    SourceText text;
    for (std::size_t i = begin; i < end; ++i) {
        if (units[i].c == '\n')
            text.AppendLineBreak(units[i].origin);
        else
            text.Append(units[i].c, units[i].origin);
    }
    text.Trim();
    return text;
}

// Only ASCII letters are uppercased; every other byte is kept.
std::string Uppercased(const Units& units, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t i = begin; i < end; ++i)
        text += (units[i].c >= 'a' && units[i].c <= 'z') ? char(units[i].c - 'a' + 'A') : units[i].c;
    return text;
}

// The answers between the braces, or why they do not make a question the bank can hold.
std::string ReadAnswers(const Units& units, std::size_t begin, std::size_t end, SourceQuestion& question) {
    begin = SkipBlanks(units, begin, end);
    while (end > begin && IsBlankUnit(units[end - 1]))
        --end;
    if (begin == end)
        return "эссе (ответов нет)";
    if (Is(units[begin], '#'))
        return "числовой ответ";
    // The head runs up to the first unescaped "#", so "{T#feedback}" gives "T" and is taken as
    // true/false.
    const std::size_t word = std::min(Find(units, begin, '#'), end);
    const std::string head = Uppercased(units, begin, word);
    if (head == "T" || head == "F" || head == "TRUE" || head == "FALSE")
        return "вопрос «верно/неверно»";
    if (!Is(units[begin], '=') && !Is(units[begin], '~'))
        return "ответы не начинаются с «=» или «~»";

    struct Answer {
        bool right;
        std::size_t begin, end;
    };
    std::vector<Answer> answers;
    // Each unescaped "=" or "~" starts an answer that runs to the next one, or to the end.
    for (std::size_t i = begin; i < end; ++i) {
        if (Is(units[i], '=') || Is(units[i], '~')) {
            if (!answers.empty())
                answers.back().end = i;
            answers.push_back({units[i].c == '=', i + 1, end});
        }
    }
    bool anyWrong = false;
    for (const Answer& answer : answers)
        anyWrong = anyWrong || !answer.right;
    // Answers that are all right make a matching question if any contains "->", otherwise a
    // short-answer one.
    if (!anyWrong) {
        for (const Answer& answer : answers)
            for (std::size_t i = answer.begin; i + 1 < answer.end; ++i)
                if (StartsWith(units, i, "->"))
                    return "вопрос на сопоставление";
        return "краткий ответ";
    }
    for (const Answer& answer : answers) {
        const std::size_t first = SkipBlanks(units, answer.begin, answer.end);
        if (first < answer.end && units[first].c == '%')
            return "ответы с весами (%)";
    }
    if (answers.size() != AnswerCount)
        return "вариантов ответа не пять (" + std::to_string(answers.size()) + ")";
    int rights = 0;
    for (int a = 0; a < AnswerCount; ++a) {
        const Answer& answer = answers[a];
        // Feedback after "#" is not kept.
        question.answers[a] = Text(units, answer.begin, std::min(Find(units, answer.begin, '#'), answer.end));
        if (question.answers[a].utf8.empty())
            return "пустой вариант ответа (" + std::to_string(a + 1) + ")";
        if (answer.right) {
            question.right = a;
            ++rights;
        }
    }
    if (rights == 0)
        return "нет правильного ответа";
    if (rights > 1)
        return "несколько правильных ответов (" + std::to_string(rights) + ")";
    return {};
}

// A block of non-blank lines: one question, or nothing to take.
std::optional<std::string> ReadBlock(const Units& units, SourceQuestion& question) {
    // Returns nullopt only for a blank block, an empty string for a question, and otherwise the
    // reason it is skipped.
    std::size_t pos = SkipBlanks(units, 0, units.size());
    if (pos == units.size())
        return std::nullopt;
    // The title is only skipped; its text is not kept.
    if (StartsWith(units, pos, "::")) {
        std::size_t close = pos + 2;
        while (close < units.size() && !StartsWith(units, close, "::"))
            ++close;
        if (close == units.size())
            return "нет конца названия «::»";
        pos = SkipBlanks(units, close + 2, units.size());
    }
    for (const std::string_view mark : FormatMarks)
        if (StartsWith(units, pos, mark))
            pos += mark.size();
    const std::size_t open = Find(units, pos, '{');
    if (open == units.size())
        return "нет ответов в фигурных скобках (описание, а не вопрос)";
    const std::size_t close = Find(units, open + 1, '}');
    if (close == units.size())
        return "нет закрывающей «}»";
    // A second "{" after the closing brace means two questions ran together.
    if (Find(units, close + 1, '{') != units.size())
        return "два вопроса без пустой строки между ними";
    if (SkipBlanks(units, close + 1, units.size()) != units.size())
        return "текст после ответов (вопрос с пропуском слова)";
    question.text = Text(units, pos, open);
    std::string reason = ReadAnswers(units, open + 1, close, question);
    if (reason.empty() && question.text.utf8.empty())
        reason = "нет текста вопроса";
    return reason;
}

void AppendLine(Units& units, std::string_view line, std::size_t offset) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash before an escapable character or "n" makes one escaped unit; any other
        // backslash is kept as a plain character.
        if (line[i] == '\\' && i + 1 < line.size() && Escapable.find(line[i + 1]) != std::string_view::npos) {
            units.push_back({line[i + 1], true, offset + i});
            ++i;
        } else if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            units.push_back({'\n', true, offset + i});
            ++i;
        } else {
            units.push_back({line[i], false, offset + i});
        }
    }
}

ParsedSource Parse(std::string_view source) {
    ParsedSource parsed;
    Units block;
    int blockLine = 0;
    // Runs at every blank line and once at the end. A block that is empty or all blank records
    // nothing.
    const auto finish = [&] {
        SourceQuestion question;
        question.line = blockLine;
        if (const std::optional<std::string> reason = ReadBlock(block, question)) {
            if (reason->empty())
                parsed.questions.push_back(std::move(question));
            else
                parsed.skipped.push_back({blockLine, *reason});
        }
        block.clear();
        blockLine = 0;
    };
    ForEachLine(source, [&](int number, std::size_t offset, std::string_view line) {
        const std::size_t indent = line.find_first_not_of(" \t");
        if (indent == std::string_view::npos) {
            finish();
            return;
        }
        const std::string_view content = line.substr(indent);
        // Comment and category lines are dropped even inside a block, without ending it.
        if (content.starts_with("//") || content.starts_with("$CATEGORY:"))
            return;
        if (blockLine == 0)
            blockLine = number;
        else
            block.push_back({'\n', false, offset});
        AppendLine(block, line, offset);
    });
    finish();
    return parsed;
}

std::string Refusal(const BankQuestion& question) {
    std::string reason = TrimmedTextRefusal(question.text, "текст вопроса");
    if (!reason.empty())
        return reason;
    for (const std::string_view mark : FormatMarks)
        if (question.text.starts_with(mark))
            return "текст вопроса начинается с отметки формата " + std::string(mark);
    for (int a = 0; a < AnswerCount; ++a) {
        const std::string what = "ответ " + std::to_string(a + 1);
        reason = TrimmedTextRefusal(question.answers[a], what);
        if (!reason.empty())
            return reason;
        // A leading "%" would be read back as a weight, so such an answer is refused.
        if (question.answers[a].starts_with('%'))
            return what + " начинается с «%», который GIFT читает как вес";
    }
    return {};
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each CR LF is written as "\n", which AppendLine reads back as a line break. Refusal has
        // already rejected lone CR or LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += "\\n";
            ++i;
            continue;
        }
        if (Escapable.find(text[i]) != std::string_view::npos)
            out += '\\';
        out += text[i];
    }
}

void Write(std::string& out, const BankQuestion& question, int number) {
    // The title carries the question's number in the bank; Export calls this only after Refusal
    // returned empty.
    out += "::Вопрос " + std::to_string(number) + "::";
    AppendEscaped(out, question.text);
    out += " {\n";
    for (int a = 0; a < AnswerCount; ++a) {
        // Each answer is on its own line, marked "=" if right and "~" if wrong.
        out += a == question.right ? "\t=" : "\t~";
        AppendEscaped(out, question.answers[a]);
        out += '\n';
    }
    // The blank line after each question is what Parse uses to end the block.
    out += "}\n\n";
}

} // namespace

const SourceFormat GiftFormat = {"gift", Parse, Refusal, Write};
