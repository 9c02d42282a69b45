#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Windows-1251 <-> UTF-8. The one unassigned byte, 0x98, maps to U+0098 and back,
// so every byte string survives a round trip.
namespace cp1251 {

std::string ToUtf8(std::string_view bytes);

struct EncodeError {
    int line = 1;   // 1-based
    int column = 1; // 1-based, in characters
    char32_t codePoint = 0;
    bool invalidUtf8 = false;
    std::size_t offset = 0; // in bytes
};

// Converts UTF-8 text; on a character Windows-1251 cannot hold (or broken UTF-8)
// returns nothing and fills `error` with where it stands.
std::optional<std::string> FromUtf8(std::string_view utf8, EncodeError* error = nullptr);

} // namespace cp1251
