/*
 * Checks how pictures are sized and decoded under limits, using small byte strings built in memory
 * instead of picture files. The helpers make headers that declare a size with no real image behind
 * them, or encode a genuine PNG. The header tests read format and size alone; the budget tests
 * pass bytes to the texture loader and look at the resulting size, a few pixels or the text of the
 * error. An SVG that declares too much is drawn smaller, while a raster that does so is refused.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/SdlLibraries.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

// Copies by the string's length, so zero bytes inside it survive as long as the string was built
// with an explicit length.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Overwrites four bytes in place, so the vector must already reach at + 4. For example, 30000 is
// 0x7530 and is stored as 00 00 75 30.
void PutBigEndian32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = v >> 24;
    b[at + 1] = (v >> 16) & 0xff;
    b[at + 2] = (v >> 8) & 0xff;
    b[at + 3] = v & 0xff;
}

// A PNG signature and IHDR declaring the size, then the start of an image stream that never ends.
std::vector<std::uint8_t> PngHeaderDeclaring(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // 33 is the 8-byte signature, 4 of length, 4 of type, 13 of IHDR data and 4 of checksum. The
    // data starts at 16, so width is at 16 and height at 20. The checksum stays zero.
    b.resize(33);
    PutBigEndian32(b, 16, width);
    PutBigEndian32(b, 20, height);
    b[24] = 8;  // bit depth
    b[25] = 6;  // RGBA
    // The chunk claims 0x1000, or 4096, bytes of data, but just the two bytes of a zlib header
    // follow.
    const std::vector<std::uint8_t> idat = {0, 0, 0x10, 0, 'I', 'D', 'A', 'T', 0x78, 0x9c};
    b.insert(b.end(), idat.begin(), idat.end());
    return b;
}

// The frame header stores the height before the width, high byte first. The APP0 segment's length
// of 4 counts its own two bytes and the two letters, so a reader that skips it correctly lands on
// the FF C2 marker.
std::vector<std::uint8_t> JpegHeaderDeclaring(std::uint16_t width, std::uint16_t height) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0,
            4,
            'J',
            'F',  // APP0, skipped
            0xFF,
            0xC2,
            0,
            11,
            8,
            std::uint8_t(height >> 8),
            std::uint8_t(height & 0xff),
            std::uint8_t(width >> 8),
            std::uint8_t(width & 0xff),
            3,
            1,
            0x11,
            0};
}

// A real PNG of the size: the left half red, the right half blue.
std::vector<std::uint8_t> EncodedPng(int width, int height) {
    SdlLibraries::EnsureImageAndFonts();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch is in bytes and may include padding at the end of a row, so it is divided by the 4
    // bytes of a pixel rather than replaced by the width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
    // SDL writes into this memory and cannot enlarge it, so an encoded picture has to fit in 65536
    // bytes.
    std::vector<std::uint8_t> out(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, rw, 0), 0) << IMG_GetError();
    // The write position is the encoded length. The 0 passed to the save call keeps the stream
    // open, so it can still be asked here, before it is closed.
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

TEST(ImageHeaderTest, ReadsTheDeclaredSizeOfEachFormat) {
    using F = ImageHeader::Format;
    const std::string comment = "<?xml version=\"1.0\"?><!--" + std::string(600, 'x') + "-->";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        F format;
        double width, height;
    };
    // GIF sizes are little-endian: 10 27 is 0x2710, or 10000. Extended WebP stores each side less
    // one in three bytes, so 0x270F means 10000 and 0x1F means 32. SVG units count 96 to the inch:
    // 2in is 192, and 96pt is 96 * 96 / 72 = 128. A size of 0 means none was declared; the rect's
    // own width must not be taken for it.
    const std::vector<Case> cases = {
        {"png", PngHeaderDeclaring(30000, 20), F::Png, 30000, 20},
        {"jpeg after an app segment", JpegHeaderDeclaring(16000, 9000), F::Jpeg, 16000, 9000},
        {"gif", Bytes(std::string("GIF89a\x10\x27\x20\0rest", 14)), F::Gif, 10000, 32},
        {"webp extended", Bytes(std::string("RIFF\0\0\0\0WEBPVP8X\0\0\0\0\0\0\0\0\x0f\x27\0\x1f\0\0", 30)),
         F::Webp, 10000, 32},
        {"svg width and height", Bytes(R"(<svg xmlns="x" width="30000" height='20'></svg>)"), F::Svg, 30000,
         20},
        {"svg in inches", Bytes(R"(<svg width="2in" height="96pt"/>)"), F::Svg, 192, 128},
        {"svg viewBox only", Bytes(R"(<svg viewBox="0,0 640 480"/>)"), F::Svg, 640, 480},
        {"svg percentages fall back to the viewBox",
         Bytes(R"(<svg width="100%" height="50%" viewBox="0 0 8 4">)"), F::Svg, 8, 4},
        {"svg after a long comment", Bytes(comment + R"(<svg width="30000" height="30000">)"), F::Svg, 30000,
         30000},
        {"svg without a size", Bytes(R"(<svg xmlns="x"><rect width="9" height="9"/></svg>)"), F::Svg, 0, 0},
        {"svgfoo is not svg", Bytes("<svgfoo width=\"3\" height=\"3\">"), F::Unknown, 0, 0},
        {"text", Bytes("hello"), F::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageHeader header = ImageHeader::Read(c.bytes);
        EXPECT_EQ(header.format(), c.format) << c.name;
        EXPECT_DOUBLE_EQ(header.width(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(header.height(), c.height) << c.name;
    }
}

TEST(Texture2DBudgetTest, AnSvgDeclaringAHugeSizeIsDrawnWithinTheBudget) {
    // 30000 x 30000 used to be rasterized at its own size (and crashed the decoder); one hidden after
    // the first 512 bytes went to the generic loader, which found it and did the same.
    const std::string body = R"( width="30000" height="30000" viewBox="0 0 2 1">)"
                             R"(<rect x="0" y="0" width="1" height="1" fill="#ff0000"/></svg>)";
    for (const std::string& text : {"<svg xmlns=\"http://www.w3.org/2000/svg\"" + body,
                                    "<!--" + std::string(600, ' ') + "--><svg" + body}) {
        auto texture = Texture2D::FromBytes(Bytes(text));
        EXPECT_EQ(texture->width(), 4096);
        EXPECT_EQ(texture->height(), 4096);
    }
    // The declared 2000 x 1000 is 2,000,000 pixels against 5,000 allowed. The area must shrink 400
    // times and each side 20 times, which gives 100 x 50 with the proportions kept.
    DecodeBudget small;
    small.maxPixels = 100 * 50;
    auto texture =
        Texture2D::FromBytes(Bytes("<svg" + std::string(R"( width="2000" height="1000" viewBox="0 0 2 1">)") +
                                   R"(<rect x="0" y="0" width="1" height="1" fill="#ff0000"/></svg>)"),
                             1.f, small);
    ASSERT_EQ(texture->width(), 100);
    ASSERT_EQ(texture->height(), 50);
    // The red square fills the left half of the viewBox, so x = 25 is inside it and x = 75 is on
    // the untouched, transparent half. This shows the drawing was scaled with the picture and not
    // cropped.
    EXPECT_GT(texture->GetPixel(25, 25).r, 0.9f);
    EXPECT_LT(texture->GetPixel(75, 25).a, 0.1f);
}

TEST(Texture2DBudgetTest, AnSvgTooLongToDrawIsRefusedBeforeDrawing) {
    // Line segments all over a small picture: drawing 600,000 of them kept a worker for minutes.
    std::string path = "M0 0";
    // The remainders keep each point within 0 to 63; step 10 adds " L10 6", since 70 % 64 is 6.
    // With two numbers a step, the path holds about 30,000.
    for (int i = 0; i < 15000; ++i) path += " L" + std::to_string(i % 64) + " " + std::to_string(i * 7 % 64);
    const std::string svg = R"(<svg width="64" height="64"><path d=")" + path + R"(" fill="#f00"/></svg>)";
    try {
        Texture2D::FromBytes(Bytes(svg));
        ADD_FAILURE() << "drawn";
    } catch (const IOError& e) {
        // The picture is just 64 x 64, so its size cannot be the reason for the refusal; the
        // message must name the count of numbers.
        EXPECT_NE(std::string(e.what()).find("numbers"), std::string::npos) << e.what();
    }
}

TEST(Texture2DBudgetTest, ARasterDeclaringMoreThanTheBudgetIsRefusedBeforeDecoding) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* size;
    };
    // 20000 x 1 is few pixels in all, so that row can be refused for its long side alone.
    const std::vector<Case> cases = {
        {"png of 20000", PngHeaderDeclaring(20000, 20000), "20000 x 20000"},
        {"png of 16000", PngHeaderDeclaring(16000, 16000), "16000 x 16000"},
        {"png past the side limit", PngHeaderDeclaring(20000, 1), "20000 x 1"},
        {"jpeg", JpegHeaderDeclaring(30000, 30000), "30000 x 30000"},
    };
    for (const Case& c : cases) {
        try {
            Texture2D::FromBytes(c.bytes);
            ADD_FAILURE() << c.name << " was decoded";
        } catch (const IOError& e) {
            // These bytes hold no complete image, so a decoder would fail on them as well. The
            // words about the declared size tell a refusal made from the header from such a
            // failure.
            EXPECT_NE(std::string(e.what()).find(std::string("declares ") + c.size), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
    EXPECT_THROW(Texture2D::FromBytes(Bytes(R"(<svg><rect width="9" height="9"/></svg>)")), IOError);
    EXPECT_THROW(Texture2D::FromBytes(Bytes("not a picture at all")), IOError);
}

TEST(Texture2DBudgetTest, APictureLargerThanItsPlaceIsScaledDownToCoverIt) {
    const auto png = EncodedPng(64, 32);
    auto natural = Texture2D::FromBytes(png);
    EXPECT_EQ(natural->width(), 64);
    EXPECT_EQ(natural->height(), 32);
    DecodeBudget card;
    card.coverSide = 8;
    // To cover a place of 8, the shorter side goes from 32 to 8. The same quarter takes 64 to 16,
    // so the result is 16 x 8 and not 8 x 4.
    auto shown = Texture2D::FromBytes(png, 1.f, card);
    ASSERT_EQ(shown->width(), 16);
    ASSERT_EQ(shown->height(), 8);
    // The colours meet at x = 8 after scaling; 2 and 13 are far enough from it that blending at
    // the edge does not matter.
    EXPECT_GT(shown->GetPixel(2, 4).r, 0.9f);
    EXPECT_GT(shown->GetPixel(13, 4).b, 0.9f);
    card.coverSide = 100;  // never scaled up
    EXPECT_EQ(Texture2D::FromBytes(png, 1.f, card)->width(), 64);
}

}  // namespace
}  // namespace engine
