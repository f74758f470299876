#include "engine/utf8.h"

#include <gtest/gtest.h>

namespace zembo {
namespace {

// "가" is three bytes, "é" two: every cut must land on a character's first byte.
constexpr std::string_view kMixed = "a\xEA\xB0\x80\xC3\xA9z";

TEST(Utf8, CountsAndCutsByCharacters) {
    struct Case {
        std::size_t n;
        std::size_t offset;       // end of the first n characters
        std::size_t tail_offset;  // start of the last n characters
    };
    const Case cases[] = {{0, 0, 7}, {1, 1, 6}, {2, 4, 4}, {3, 6, 1}, {4, 7, 0}, {9, 7, 0}};
    EXPECT_EQ(utf8_length(kMixed), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(utf8_offset(kMixed, c.n), c.offset);
        EXPECT_EQ(utf8_tail_offset(kMixed, c.n), c.tail_offset);
        EXPECT_EQ(utf8_prefix(kMixed, c.n), std::string(kMixed.substr(0, c.offset)));
    }
}

TEST(Utf8, StepsAndDropsWholeCharacters) {
    EXPECT_EQ(utf8_next(kMixed, 0), 1u);
    EXPECT_EQ(utf8_next(kMixed, 1), 4u);
    EXPECT_EQ(utf8_next(kMixed, 7), 7u);
    EXPECT_EQ(utf8_drop_last("a\xC3\xA9"), "a");
    EXPECT_EQ(utf8_drop_last("\xEA\xB0\x80"), "");
    EXPECT_EQ(utf8_drop_last(""), "");
    const std::vector<std::string> chars = utf8_chars(kMixed);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[1], "\xEA\xB0\x80");
    EXPECT_EQ(chars[2], "\xC3\xA9");
    // A stray continuation byte at the start rides with nothing before it.
    EXPECT_EQ(utf8_length("\x80" "a"), 1u);
    EXPECT_EQ(utf8_chars("\x80" "a").size(), 2u);
}

}  // namespace
}  // namespace zembo
