/*
 * Checks that a cloned sprite matches its source yet shares no texture with it, and that cloning
 * null throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "widgets/images/SpriteCloner.h"

TEST(SpriteClonerTest, TheCopyHasTheSourcesGeometryAndPixelsOnATextureOfItsOwn) {
    auto texture = std::make_shared<engine::Texture2D>(8, 4);
    texture->SetPixel(1, 2, engine::Color(1.f, 0.f, 0.f));
    // The seven numbers all differ, so a clone that swapped two fields would fail.
    auto source = engine::Sprite::Create(texture, {2.f, 1.f, 5.f, 3.f}, {0.25f, 0.75f}, 50.f);

    auto copy = widgets::SpriteCloner::Clone(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->texture(), source->texture());
    EXPECT_EQ(copy->rect().x, 2.f);
    EXPECT_EQ(copy->rect().y, 1.f);
    EXPECT_EQ(copy->rect().width, 5.f);
    EXPECT_EQ(copy->rect().height, 3.f);
    EXPECT_EQ(copy->pivot().x, 0.25f);
    EXPECT_EQ(copy->pivot().y, 0.75f);
    EXPECT_EQ(copy->pixelsPerUnit(), 50.f);
    EXPECT_EQ(copy->texture()->TopDownArgb(), texture->TopDownArgb());

    // The copy stays valid, and unchanged, when the source's texture changes or goes.
    texture->Fill(engine::Color(0.f, 0.f, 1.f));
    source.reset();
    texture.reset();
    // This pixel was red in the source and lies left of the rect, which starts at x = 2. Finding
    // it shows that the whole texture was copied, not just the sprite's part, and that the blue
    // fill did not reach the copy.
    EXPECT_EQ(copy->texture()->GetPixel(1, 2).r, 1.f);
    EXPECT_EQ(copy->texture()->GetPixel(0, 0).a, 0.f);
}

TEST(SpriteClonerTest, NoSpriteIsAnArgumentError) {
    EXPECT_THROW(widgets::SpriteCloner::Clone(nullptr), engine::ArgumentError);
}
