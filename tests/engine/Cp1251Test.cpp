/*
 * Tests cp1251::ToUtf8 and cp1251::FromUtf8. All 256 bytes must survive a round trip, and Russian
 * letters and symbols must map both ways. FromUtf8 must refuse text it cannot encode, filling an
 * EncodeError with the line, the column and whether the UTF-8 itself was malformed.
 */
#include "engine/Cp1251.h"

#include <gtest/gtest.h>

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const auto back = cp1251::FromUtf8(cp1251::ToUtf8(all));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

TEST(Cp1251, RussianText) {
    EXPECT_EQ(cp1251::ToUtf8("\xD2\xE5\xF1\xF2 \xA8\xB8 \xAB\xB9\xBB"), "Тест Ёё «№»");
    EXPECT_EQ(cp1251::FromUtf8("Тест Ёё «№»"), "\xD2\xE5\xF1\xF2 \xA8\xB8 \xAB\xB9\xBB");
}

struct EncodeFailure {
    const char* name;
    std::string text;
    int line;
    int column;
    bool invalidUtf8;
};

class Cp1251Refuses : public testing::TestWithParam<EncodeFailure> {};

TEST_P(Cp1251Refuses, NamesLineAndColumn) {
    cp1251::EncodeError error;
    EXPECT_FALSE(cp1251::FromUtf8(GetParam().text, &error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_EQ(error.column, GetParam().column);
    EXPECT_EQ(error.invalidUtf8, GetParam().invalidUtf8);
}

INSTANTIATE_TEST_SUITE_P(Text, Cp1251Refuses,
                         testing::Values(EncodeFailure{"GreekLetter", "ab\nвоп α", 2, 5, false},
                                         EncodeFailure{"Emoji", "\xF0\x9F\x98\x80", 1, 1, false},
                                         EncodeFailure{"CutSequence", "Тест\xD0", 1, 5, true},
                                         EncodeFailure{"StrayContinuation", "a\n\nb\x80", 3, 2, true},
                                         EncodeFailure{"OverlongSlash", "\xC0\xAF", 1, 1, true},
                                         EncodeFailure{"Surrogate", "\xED\xA0\x80", 1, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });
