/*
 * Checks strict UTF-8 decoding and conversion to and from UTF-16, first on malformed bytes and
 * then on round trips at the edges of each encoded length.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::Utf8;

TEST(Utf8Test, MalformedSequencesAreFoundWhereTheyStartAndBecomeTheReplacementCharacter) {
    struct Case {
        const char* name;
        std::string text;
        // Byte offset of the first malformed sequence, or npos when there is none.
        std::size_t invalidAt;
        std::u16string units;
    };
    // A cut-off but so far valid prefix becomes one U+FFFD, as F0 9F does. Bytes that cannot
    // belong together become one each: C0 starts nothing valid, so C0 AF gives two. The letter
    // after an escape is z because a hex digit there would be read as part of the escape.
    const Case cases[] = {
        {"well formed", "a\u00e9\u0416\u5bb6\U0001F9F1", std::string::npos, u"a\u00e9\u0416\u5bb6\U0001F9F1"},
        {"stray continuation byte", "a\x80z", 1, u"a\uFFFDz"},
        {"truncated at the end", "ab\xF0\x9F", 2, u"ab\uFFFD"},
        {"truncated before a letter", "\xE2\x82z", 0, u"\uFFFDz"},
        {"lead without its continuation", "\xD0z", 0, u"\uFFFDz"},
        {"overlong slash", "x\xC0\xAF", 1, u"x\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", 0, u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", 0, u"\uFFFD\uFFFD\uFFFD"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", 0, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::FindInvalid(c.text), c.invalidAt);
        EXPECT_EQ(Utf8::ToUtf16(c.text), c.units);
    }
}

TEST(Utf8Test, EveryCodePointSurvivesBothWaysAndLoneSurrogatesOnlyWhenKept) {
    // The lowest and highest code points of the one, two, three and four byte forms.
    for (const char32_t c : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
                             char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        std::string text;
        Utf8::Append(text, c);
        // Next moves the offset past what it read, so it must end at the size, even for U+0000,
        // which takes one byte.
        std::size_t at = 0;
        EXPECT_EQ(Utf8::Next(text, at), c);
        EXPECT_EQ(at, text.size());
        EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(text)), text);
    }

    // Low before high is not a pair, so each surrogate stands alone and is replaced separately.
    const std::u16string lone = {u'a', char16_t{0xDC00}, char16_t{0xD800}, u'b'};
    EXPECT_EQ(Utf8::FromUtf16(lone), "a\uFFFD\uFFFDb");
    const std::string kept = Utf8::FromUtf16(lone, Utf8::Surrogates::Keep);
    // Kept surrogates are encoded as three bytes each, which strict checking rejects from offset
    // 1, right after the "a".
    EXPECT_EQ(Utf8::FindInvalid(kept), 1u);
    EXPECT_EQ(Utf8::FindInvalid(kept, Utf8::Surrogates::Keep), std::string::npos);
    EXPECT_EQ(Utf8::ToUtf16(kept, Utf8::Surrogates::Keep), lone);
}

}  // namespace
