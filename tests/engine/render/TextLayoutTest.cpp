/*
 * Checks text on its way from markup to pixels. A marked-up string is parsed into styled spans,
 * the spans are laid out into lines, the layout is turned into glyph quads, and the quads are
 * drawn into a picture that is read back. Expected sizes come mostly from the layout itself, such
 * as a share of the unwrapped width, so few numbers depend on the font's metrics. The last test
 * works on the glyph atlas directly and checks that its entries survive growth.
 */
#include <gtest/gtest.h>

#include "TestFont.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextGlyphs.h"

namespace engine {
namespace {

TEST(RichTextTest, ParsesTheSubsetAndKeepsEverythingElseLiteral) {
    const auto parsed = RichText::Parse(
        "a <b>bold</b> <i>it</i> <color=#ff000080>red</color> <size=30>big</size> <link=\"go\">x</link> "
        "<u>u</u> 1<2",
        true, {}, Color::Black(), 10);
    // The u tags and the lone < are outside the subset, so they reach the plain text unchanged
    // while the recognised tags vanish from it.
    EXPECT_EQ(parsed.plain, "a bold it red big x <u>u</u> 1<2");
    ASSERT_EQ(parsed.linkIds.size(), 1u);
    EXPECT_EQ(parsed.linkIds[0], "go");
    // Looks a span up by its exact text. A miss records a failure and falls back to the first
    // span, because the lambda has to return a reference.
    auto spanOf = [&](const std::string& text) -> const TextSpan& {
        for (const auto& s : parsed.spans)
            if (s.text == text) return s;
        ADD_FAILURE() << "no span " << text;
        return parsed.spans.front();
    };
    EXPECT_TRUE(spanOf("bold").style.bold);
    EXPECT_TRUE(spanOf("it").style.italic);
    EXPECT_NEAR(spanOf("red").color.r, 1.f, 1e-3);
    // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(spanOf("red").color.a, 128 / 255.f, 1e-3);
    EXPECT_EQ(spanOf("big").pixelSize, 30);
    // A span stores the index of its link in linkIds, not the id string.
    EXPECT_EQ(spanOf("x").link, 0);
    // With false as the second argument the markup is not interpreted, and the tags remain part of
    // the text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", false, {}, {}, 10).plain, "<b>x</b>");
    // Bad values and stray closers stay literal.
    EXPECT_EQ(RichText::StripTags("<color=red>a</b><size=-3>"), "<color=red>a</b><size=-3>");
}

TEST(RichTextTest, EscapedTextIsShownExactlyAsGivenInTheBaseStyle) {
    // The inputs cover tags left open, complete pairs, bare angle brackets and empty text. A tag
    // that survived escaping would show up as lost text, a link id or a changed style below.
    for (const std::string text : {"<size=90><color=#ff0000>zq", "<b>x</b> <i>y", "<link=\"go\">x</link>",
                                   "a<lt>b", "<<b>>", "1 < 2 > 0", "", "plain"}) {
        const auto parsed = RichText::Parse(RichText::Escape(text), true, {}, Color::Black(), 10);
        EXPECT_EQ(parsed.plain, text);
        EXPECT_TRUE(parsed.linkIds.empty()) << text;
        for (const auto& span : parsed.spans) {
            EXPECT_FALSE(span.style.bold || span.style.italic) << text;
            EXPECT_EQ(span.pixelSize, 10) << text;
            EXPECT_EQ(span.color, Color::Black()) << text;
        }
    }
}

// A width of 0 means no wrapping, so lines then end only at newlines.
TextLayoutSettings Settings(float width, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextLayoutSettings s;
    s.font = testing::PackagedFont();
    s.pixelSize = 20;
    s.wrapWidth = width;
    s.alignment = alignment;
    return s;
}

TEST(TextLayoutTest, WrapsAtWordsAndBreaksWordsThatCannotFit) {
    // The unwrapped line gives the natural width. Wrapping at 60 % of it must produce a second
    // line whatever the font's metrics are.
    const auto one = TextLayout::Build("Привет мир and more words", Settings(0));
    ASSERT_EQ(one.lines().size(), 1u);
    const float full = one.width();
    const auto wrapped = TextLayout::Build("Привет мир and more words", Settings(full * 0.6f));
    ASSERT_GE(wrapped.lines().size(), 2u);
    for (const auto& line : wrapped.lines()) EXPECT_LE(line.width, full * 0.6f + 0.5f);
    EXPECT_GT(wrapped.height(), one.height() * 1.5f);

    // There is no space to wrap at, so the word itself has to be split to stay within 60 pixels.
    const auto longWord = TextLayout::Build("Supercalifragilistic", Settings(60));
    EXPECT_GE(longWord.lines().size(), 3u);
    for (const auto& line : longWord.lines()) EXPECT_LE(line.width, 60.5f);

    // The empty line between the two newlines counts, giving "a", "" and "b".
    const auto paragraphs = TextLayout::Build("a\n\nb", Settings(0));
    EXPECT_EQ(paragraphs.lines().size(), 3u);
}

TEST(TextLayoutTest, AlignmentOffsetsShorterLines) {
    const auto centred = TextLayout::Build("wide wide wide\nx", Settings(0, TextAnchor::UpperCenter));
    ASSERT_EQ(centred.lines().size(), 2u);
    const auto& shortLine = centred.lines()[1];
    EXPECT_NEAR(shortLine.offsetX, (centred.width() - shortLine.width) / 2, 0.5f);
    const auto right = TextLayout::Build("wide wide wide\nx", Settings(0, TextAnchor::LowerRight));
    EXPECT_NEAR(right.lines()[1].offsetX + right.lines()[1].width, right.width(), 0.5f);
}

TEST(TextLayoutTest, LinkHitTestFollowsTheWrappedText) {
    const std::string text = "Read the <link=\"https://example.org/terms\">terms of use</link> first";
    // The width of 120 makes the text wrap, so the link's boxes are tested at their wrapped
    // places. Each box's centre must lead back to link 0.
    const auto layout = TextLayout::Build(text, Settings(120));
    const auto boxes = layout.LinkBoxes(0);
    ASSERT_FALSE(boxes.empty());
    for (const auto& box : boxes) {
        EXPECT_EQ(layout.LinkAt(box.center()), 0);
    }
    EXPECT_EQ(layout.LinkAt({1, 1}), -1);  // "Read"
    // Layout coordinates grow downwards from the top, so this point lies below the last line.
    EXPECT_EQ(layout.LinkAt({1, layout.height() + 10}), -1);
    EXPECT_EQ(layout.parsed().linkIds[0], "https://example.org/terms");
}

TEST(TextLayoutTest, TruncationKeepsWholeLines) {
    auto layout = TextLayout::Build("one\ntwo\nthree", Settings(0));
    const float lineHeight = layout.lines()[0].height;
    // Two lines and one spare pixel leave no room for a whole third line, which is dropped rather
    // than cut. The height must then shrink to the two lines kept.
    layout.TruncateToHeight(lineHeight * 2 + 1);
    EXPECT_EQ(layout.lines().size(), 2u);
    EXPECT_NEAR(layout.height(), lineHeight * 2, 0.5f);
}

TEST(TextGlyphsTest, DrawsLatinAndCyrillicInTheSpanColours) {
    auto settings = Settings(0);
    settings.color = Color(0, 0, 1);
    const auto layout = TextLayout::Build("Жук <color=#ff0000>bug</color>", settings);
    const TextGlyphs glyphs(layout, *settings.font);
    // Three Cyrillic and three Latin letters make the six quads.
    ASSERT_EQ(glyphs.quads().size(), 6u);  // the space has no ink
    // Measuring and drawing walk the same pen: the last glyph ends where the layout says the line does.
    EXPECT_NEAR(static_cast<float>(glyphs.quads().back().x + glyphs.quads().back().width), layout.width(), 2.f);
    Renderer renderer(200, 60);
    renderer.Clear(Color::White());
    glyphs.Draw(renderer, {10.f, 50.f}, Color::White());
    const auto picture = renderer.Capture();
    int blue = 0, red = 0, leftOfHalf = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const Color c = picture->GetPixel(x, y);
            // The narrow thresholds count nearly pure colours and leave out edge pixels blended
            // with the white background. The comparison adds 0 or 1 to leftOfHalf, with 10 being
            // the x at which the text was drawn.
            if (c.b > 0.9f && c.r < 0.1f && c.g < 0.1f) ++blue, leftOfHalf += x < 10 + layout.width() / 2;
            if (c.r > 0.9f && c.b < 0.1f && c.g < 0.1f) ++red;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
    EXPECT_EQ(leftOfHalf, blue);  // the Cyrillic word comes first
    EXPECT_TRUE(TextGlyphs(TextLayout::Build("", settings), *settings.font).empty());
}

TEST(GlyphAtlasTest, RasterisesEachGlyphOnceAndKeepsPlacesWhenItGrows) {
    const auto font = Font::FromFiles(std::string(APP_BINARY_DIR) + "/package/fonts/DejaVuSans.ttf");
    GlyphAtlas& atlas = font->Atlas(90, {});
    // The glyph is held by value, so it still records the position from before the atlas grows.
    const GlyphAtlas::Glyph first = atlas.Get(U'Ж');
    const std::uint64_t version = atlas.texture().version();
    atlas.Get(U'Ж');
    EXPECT_EQ(atlas.texture().version(), version);  // no second rasterisation
    const int height = atlas.texture().height();
    // These are 64 letters, enough at size 90 to need more height. The assertion after the loop
    // matters, since without growth the ink check would prove nothing.
    for (char32_t c = U'А'; c <= U'я'; ++c) atlas.Get(c);
    ASSERT_GT(atlas.texture().height(), height);
    // The first glyph's ink is still where it was, counted from the top.
    const auto& pixels = atlas.texture().TopDownArgb();
    int ink = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            ink += (pixels[static_cast<std::size_t>(first.atlasY + y) * atlas.texture().width() + first.atlasX + x] >> 24) > 128;
    // A fifth of the box is a loose lower bound for the letter's strokes, while a place left blank
    // by the growth would count nearly zero.
    EXPECT_GT(ink, first.width * first.height / 5);
    EXPECT_EQ(atlas.Measure("\xff"), atlas.Get(0xFFFD).advance);  // a stray byte is one replacement glyph
}

}  // namespace
}  // namespace engine
