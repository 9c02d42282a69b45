#include "Formats.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Every byte of a taken text points back into the source.
bool Traced(const SourceText& text, std::size_t sourceSize) {
    // The origins list must run parallel to the UTF-8 bytes, one source offset per byte; a shorter
    // or longer list fails before any offset is looked at.
    if (text.origins.size() != text.utf8.size())
        return false;
    for (const std::size_t origin : text.origins)
        if (origin >= sourceSize)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    for (const SourceFormat* format : {&AikenFormat, &GiftFormat}) {
        const ParsedSource parsed = format->parse(source);
        for (const SourceQuestion& question : parsed.questions) {
            if (question.line < 1 || question.right < 0 || question.right >= AnswerCount ||
                !Traced(question.text, size) || question.text.utf8.empty())
                __builtin_trap();
            for (const SourceText& answer : question.answers)
                if (!Traced(answer, size) || answer.utf8.empty())
                    __builtin_trap();
        }
        for (const SkippedQuestion& skipped : parsed.skipped)
            if (skipped.line < 1 || skipped.reason.empty())
                __builtin_trap();
    }
    return 0;
}
