/*
 * Holds helpers shared by the formats: trimming a SourceText while its origins stay aligned with
 * its bytes, and deciding whether a text would come back unchanged from a format that trims texts
 * and keeps line breaks only as CR LF.
 */
#include "Formats.h"

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void SourceText::Trim() {
    std::size_t begin = 0;
    std::size_t end = utf8.size();
    while (begin < end && IsBlank(utf8[begin]))
        ++begin;
    while (end > begin && IsBlank(utf8[end - 1]))
        --end;
    utf8 = utf8.substr(begin, end - begin);
    // origins is cut at the same bounds as utf8, so origins[i] remains the source offset of
    // utf8[i].
    origins = std::vector<std::size_t>(origins.begin() + std::ptrdiff_t(begin),
                                       origins.begin() + std::ptrdiff_t(end));
}

std::string TrimmedTextRefusal(std::string_view text, std::string_view what) {
    if (text.empty())
        return "пустой " + std::string(what);
    if (IsBlank(text.front()) || IsBlank(text.back()))
        return std::string(what) + " начинается или кончается пробелом или переводом строки";
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // A CR LF pair is stepped over as one break; a lone CR or LF is refused.
        const bool crlf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
        if (crlf)
            ++pos;
        else if (text[pos] == '\r' || text[pos] == '\n')
            return std::string(what) + " содержит перевод строки, отличный от CR LF";
    }
    return {};
}
