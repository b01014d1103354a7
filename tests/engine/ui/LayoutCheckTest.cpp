#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::UiFixture;

// The canvas is 1080 × 1920 units on a 540 × 960 window (pixels are half a unit).
class LayoutCheckTest : public UiFixture {
protected:
    Handle<Button> ButtonAt(const std::string& name, GameObject* parent, Rect rect) {
        return Panel(name, parent, rect)->gameObject().AddComponent<Button>();
    }
    std::vector<std::string> Check(std::vector<Rect> blocked = {}) {
        Frame();
        return LayoutCheck::Run(scene, {{0, 0, 540, 960}, {0, 0, 540, 960}, std::move(blocked)});
    }
    static bool Mentions(const std::vector<std::string>& faults, const std::string& words) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(words) != std::string::npos; });
    }
};

TEST_F(LayoutCheckTest, OverlappingButtonsAreAFaultWhileAStarDrawnOnItsCardIsNot) {
    ButtonAt("first", nullptr, {100, 100, 400, 140});
    ButtonAt("second", nullptr, {100, 200, 400, 140});  // 80 units over the first
    ButtonAt("card", nullptr, {100, 1000, 800, 200});
    ButtonAt("star", nullptr, {800, 1050, 80, 80});  // on the card, drawn after it
    ButtonAt("beside", nullptr, {100, 500, 400, 140});
    ButtonAt("touching", nullptr, {100, 640, 400, 140});  // shares an edge only
    // A dropdown's list on its own panel, over a row of the page: the panel takes the taps there.
    ButtonAt("row", nullptr, {100, 1300, 800, 140});
    auto list = Panel("DropdownList", nullptr, {500, 1200, 300, 400});
    ButtonAt("option", &list->gameObject(), {0, 100, 300, 100});
    // The same list without a panel that catches the pointer is a fault again (the sound row's case).
    auto bare = Box("BareList", nullptr, {100, 1700, 300, 200});
    ButtonAt("bareOption", bare.Get(), {0, 0, 300, 100});
    ButtonAt("under", nullptr, {100, 1750, 800, 100});
    const auto faults = Check();
    ASSERT_EQ(faults.size(), 2u) << faults.front();
    EXPECT_TRUE(Mentions(faults, "Canvas/first")) << faults[0];
    EXPECT_TRUE(Mentions(faults, "overlaps Canvas/second")) << faults[0];
    EXPECT_TRUE(Mentions(faults, "BareList/bareOption")) << faults[1];
    // Disabled controls take no taps, so they overlap nothing.
    scene.Find("second")->GetComponent<Button>()->SetInteractable(false);
    scene.Find("under")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_TRUE(Check().empty());
}

TEST_F(LayoutCheckTest, AButtonOffTheWindowIsAFaultUnlessAScrollViewCanBringItIn) {
    ButtonAt("below", nullptr, {100, -300, 400, 140});
    auto scroll = Box("Scroll", nullptr, {0, 400, 1080, 600});
    auto viewport = Box("Viewport", scroll.Get(), {0, 0, 1080, 600});
    viewport->AddComponent<RectMask2D>();
    auto content = Box("Content", viewport.Get(), {0, -2000, 1080, 2600});
    auto rect = scroll->AddComponent<ScrollRect>();
    rect->SetViewport(Handle<RectTransform>(&viewport->rectTransform()));
    rect->SetContent(Handle<RectTransform>(&content->rectTransform()));
    ButtonAt("scrolledAway", content.Get(), {100, 10, 400, 140});      // below the viewport
    ButtonAt("hiddenUnderMask", content.Get(), {100, 1800, 400, 140});  // masked: under outsideBelow
    ButtonAt("outsideBelow", nullptr, {100, 200, 400, 140});
    auto faults = Check();
    ASSERT_EQ(faults.size(), 1u) << faults.front();
    EXPECT_TRUE(Mentions(faults, "Canvas/below")) << faults[0];
    EXPECT_TRUE(Mentions(faults, "outside the window")) << faults[0];

    // A strip that must stay free (the banner) over a button.
    scene.Destroy(*scene.Find("below"));
    faults = Check({{0, 0, 540, 110}});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(Mentions(faults, "outsideBelow")) << faults[0];
    EXPECT_TRUE(Mentions(faults, "under the banner")) << faults[0];
}

// A scroll view only brings things in along the axis it scrolls: a card placed past the sides of a
// list that scrolls up and down is out of reach (two columns that do not fit).
TEST_F(LayoutCheckTest, AButtonPastTheSidesOfAnUpAndDownScrollViewIsAFault) {
    auto scroll = Box("List", nullptr, {0, 400, 1080, 1000});
    scroll->AddComponent<RectMask2D>();
    auto content = Box("Content", scroll.Get(), {0, -2000, 1080, 3000});
    auto rect = scroll->AddComponent<ScrollRect>();
    rect->SetContent(Handle<RectTransform>(&content->rectTransform()));
    rect->SetHorizontal(false);
    ButtonAt("left", content.Get(), {40, 2600, 480, 140});
    ButtonAt("below", content.Get(), {40, 100, 480, 140});  // scrolled away downwards: fine
    ButtonAt("right", content.Get(), {700, 2600, 480, 140});  // 100 units past the right side
    auto faults = Check();
    ASSERT_EQ(faults.size(), 1u) << faults.front();
    EXPECT_TRUE(Mentions(faults, "Content/right")) << faults[0];
    EXPECT_TRUE(Mentions(faults, "past the sides of the scroll view Canvas/List")) << faults[0];
    // A list that scrolls sideways too can bring it in.
    rect->SetHorizontal(true);
    EXPECT_TRUE(Check().empty()) << Check().front();
}

TEST_F(LayoutCheckTest, ATextThatNeedsMoreRoomThanItsBoxIsAFaultUnlessItWrapsIntoIt) {
    const std::string words = "Several words that need more than one short line";
    auto tight = Box("tight", nullptr, {0, 0, 200, 60})->AddComponent<Text>();
    tight->SetText(words);
    tight->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    auto tall = Box("tall", nullptr, {0, 200, 300, 1000})->AddComponent<Text>();
    tall->SetText(words);  // wraps, and the box has room for the lines
    auto shallow = Box("shallow", nullptr, {400, 200, 300, 40})->AddComponent<Text>();
    shallow->SetText(words);  // wraps, but the lines run out of the box
    const auto faults = Check();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_TRUE(Mentions(faults, "Canvas/tight"));
    EXPECT_TRUE(Mentions(faults, "Canvas/shallow"));
}

}  // namespace
}  // namespace engine
