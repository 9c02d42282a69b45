// Aiken: the question on its own line (here also on several), then "A." to "E." (or "A)" to "E)") one
// option a line, then "ANSWER: X". Blank lines between questions are ignored.
#include "Formats.h"

#include <optional>

namespace {

// Also used by the write-side Refusal to reject question lines that would read back as an ANSWER
// line.
constexpr std::string_view AnswerLinePrefix = "ANSWER:";

// Any capital A to Z, then '.' or ')', then the end of the line, a space or a tab: "B) x" and "C."
// match, "B.x" and "b. x" do not. The option count is checked later.
bool IsOptionLine(std::string_view line) {
    return line.size() >= 2 && line[0] >= 'A' && line[0] <= 'Z' && (line[1] == '.' || line[1] == ')') &&
           (line.size() == 2 || line[2] == ' ' || line[2] == '\t');
}

bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// line is the source line that opened the question, or its first option when there was no question
// text; text and options keep each byte's source offset.
struct Draft {
    int line = 0;
    SourceText text;
    std::vector<std::pair<char, SourceText>> options;
};

// Returns the first problem found, in this order, or an empty string; on success right is the
// index of the option whose letter matches. With options A to E and "ANSWER: C", right becomes 2.
std::string Refusal(const Draft& draft, std::string_view answerLetters, int& right) {
    if (draft.text.utf8.empty())
        return "нет текста вопроса";
    if (draft.options.size() != AnswerCount)
        return "вариантов ответа не пять (" + std::to_string(draft.options.size()) + ")";
    for (const auto& [letter, text] : draft.options)
        if (text.utf8.empty())
            return std::string("пустой вариант ответа (") + letter + ")";
    if (answerLetters.empty())
        return "в строке ANSWER нет правильного ответа";
    int letters = 0;
    for (const char c : answerLetters)
        letters += IsUpperLetter(c);
    // "AB" counts two capitals and is refused as several answers before the single-letter check.
    if (letters > 1)
        return "несколько правильных ответов (" + std::string(answerLetters) + ")";
    // Catches "A." (one capital but two characters) and "c" (no capital at all).
    if (answerLetters.size() != 1 || letters != 1)
        return "в строке ANSWER не буква варианта (" + std::string(answerLetters) + ")";
    right = -1;
    for (std::size_t k = 0; k < draft.options.size(); ++k) {
        if (draft.options[k].first != answerLetters[0])
            continue;
        // Option letters are not required to be A to E in order, so two options with the same
        // letter are refused here.
        if (right >= 0)
            return std::string("два варианта с одной буквой (") + answerLetters[0] + ")";
        right = static_cast<int>(k);
    }
    if (right < 0)
        return std::string("в строке ANSWER буква, которой нет у вариантов (") + answerLetters[0] + ")";
    return {};
}

void Finish(Draft& draft, std::string_view answerLetters, ParsedSource& parsed) {
    int right = 0;
    std::string reason = Refusal(draft, answerLetters, right);
    if (!reason.empty()) {
        parsed.skipped.push_back({draft.line, std::move(reason)});
        return;
    }
    SourceQuestion question{draft.line, std::move(draft.text), {}, right};
    // Answers are taken by position, so the stored order is the source order and right indexes
    // into it.
    for (int k = 0; k < AnswerCount; ++k)
        question.answers[k] = std::move(draft.options[k].second);
    parsed.questions.push_back(std::move(question));
}

ParsedSource Parse(std::string_view source) {
    ParsedSource parsed;
    std::optional<Draft> draft;
    ForEachLine(source, [&](int number, std::size_t offset, std::string_view content) {
        // Whitespace-only lines return at once; this drops blank lines between questions and also
        // inside a question text.
        const std::size_t indent = content.find_first_not_of(" \t");
        if (indent == std::string_view::npos)
            return;
        const std::string_view line = content.substr(indent);
        // Copies the line from a given column, recording each byte's source offset as offset +
        // indent + i, then trims the ends.
        const auto text = [&](std::size_t from) {
            SourceText traced;
            for (std::size_t i = from; i < line.size(); ++i)
                traced.Append(line[i], offset + indent + i);
            traced.Trim();
            return traced;
        };
        if (IsOptionLine(line)) {
            // Options with no question text before them still open a draft; Refusal later rejects
            // its empty text.
            if (!draft)
                draft = Draft{number, {}, {}};
            // text(2) skips the letter and its '.' or ')'.
            draft->options.emplace_back(line[0], text(2));
        } else if (line.starts_with(AnswerLinePrefix)) {
            if (!draft) {
                parsed.skipped.push_back({number, "строка ANSWER без вопроса"});
                return;
            }
            std::string_view letters = line.substr(AnswerLinePrefix.size());
            // Trims blanks on both sides: "ANSWER:  B " leaves "B". An all-blank remainder becomes
            // empty, and find_last_not_of's npos + 1 wraps to 0, so nothing more is removed.
            letters.remove_prefix(std::min(letters.size(), letters.find_first_not_of(" \t")));
            letters.remove_suffix(letters.size() - (letters.find_last_not_of(" \t") + 1));
            Finish(*draft, letters, parsed);
            // Reset so the next non-option line opens a new question.
            draft.reset();
        } else {
            // Ordinary text after options means the previous question never got its ANSWER line;
            // it is skipped and this line starts a new one.
            if (draft && !draft->options.empty()) {
                parsed.skipped.push_back({draft->line, "нет строки ANSWER"});
                draft.reset();
            }
            if (!draft) {
                draft = Draft{number, text(0), {}};
                return;
            }
            // A further line of question text joins the draft after a line break placed at this
            // line's first non-blank offset.
            draft->text.AppendLineBreak(offset + indent);
            const SourceText more = text(0);
            for (std::size_t i = 0; i < more.utf8.size(); ++i)
                draft->text.Append(more.utf8[i], more.origins[i]);
        }
    });
    // A question still open at the end of the source had no ANSWER line.
    if (draft)
        parsed.skipped.push_back({draft->line, "нет строки ANSWER"});
    return parsed;
}

// Checks that a bank question would survive Write and read back by Parse unchanged.
std::string Refusal(const BankQuestion& question) {
    std::string reason = TrimmedTextRefusal(question.text, "текст вопроса");
    if (!reason.empty())
        return reason;
    std::size_t start = 0;
    // The text is split on "\r\n"; end is clamped to the size, so after the last line start
    // becomes size + 2 and the loop stops.
    for (std::size_t end; start <= question.text.size(); start = end + 2) {
        end = std::min(question.text.find("\r\n", start), question.text.size());
        const std::string_view line = std::string_view(question.text).substr(start, end - start);
        // Parse trims lines and ignores blank ones, so such a line would not read back the same.
        if (line.empty() || IsBlank(line.front()) || IsBlank(line.back()))
            return "строка текста вопроса пуста, начинается или кончается пробелом";
        if (IsOptionLine(line) || line.starts_with(AnswerLinePrefix))
            return "строка текста вопроса читалась бы как вариант ответа или строка ANSWER";
    }
    for (int a = 0; a < AnswerCount; ++a) {
        const std::string what = "ответ " + std::to_string(a + 1);
        reason = TrimmedTextRefusal(question.answers[a], what);
        if (!reason.empty())
            return reason;
        // An option occupies one line in this format, so an answer containing '\n' cannot be
        // written.
        if (question.answers[a].find('\n') != std::string::npos)
            return what + " на нескольких строках, а в формате Aiken вариант занимает одну";
    }
    return {};
}

// Drops every '\r', turning "\r\n" breaks into '\n'; then writes options lettered A to E by index,
// the answer letter from right, and a blank line.
void Write(std::string& out, const BankQuestion& question, int) {
    for (const char c : question.text)
        if (c != '\r')
            out += c;
    out += '\n';
    for (int a = 0; a < AnswerCount; ++a) {
        out += char('A' + a);
        out += ". ";
        out += question.answers[a];
        out += '\n';
    }
    out += "ANSWER: ";
    out += char('A' + question.right);
    out += "\n\n";
}

} // namespace

// Registers the format under "aiken" with its parser, write-side check and writer.
const SourceFormat AikenFormat = {"aiken", Parse, Refusal, Write};
