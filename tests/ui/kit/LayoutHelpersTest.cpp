/*
 * Runs the layout helpers and kit components on live objects and checks the rectangles, events and
 * text that result. The tests build boxes, add or call the helper and step the interface by hand.
 * Some effects, such as fitter anchors and parent changes, are checked at once, others only after
 * a frame, so the placing of the Frame calls matters. Screen insets, density and the URL handler
 * are static state shared by the tests, and the fixture resets them. Offsets are in reference
 * units but world rectangles in picture pixels, so 20 units show as 10 pixels. The last test
 * builds the components from scene text and then copies them.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/UrlOpener.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "ui/layout/CaptionWithRebound.h"
#include "ui/layout/ChildrensListChangedNotifier.h"
#include "ui/layout/LinkInText.h"
#include "ui/layout/OnTransformParentChangedNotifier.h"
#include "ui/layout/RectTransformExtensions.h"
#include "ui/layout/RectTransformSizeChangedNotifier.h"
#include "ui/layout/SafeAreaBleed.h"
#include "ui/layout/SaveZoneFitter.h"
#include "ui/layout/SceneObjectExtensions.h"
#include "ui/layout/TextAutoSizeExtensions.h"
#include "ui/layout/UiKitComponents.h"
#include "ui/layout/core/SaveZoneFitter.h"
#include "ui/loading/BubbleFadeAnimation.h"
#include "ui/loading/LoadingPercentsText.h"
#include "ui/scrolls/FixedScrollRect.h"

namespace {

using namespace engine;
using kittest::KitFixture;
using ui::RectTransformExtensions;

class LayoutHelpersTest : public KitFixture {
protected:
    // These settings are static and would carry over into the next test of the same process. The
    // destructor also runs when an ASSERT ends a test early. The link test's handler captures a
    // local vector by reference, so it must not stay installed after that test.
    ~LayoutHelpersTest() override {
        Screen::SetSafeAreaInsets({});
        Screen::SetDpi(160.f);
        UrlOpener::SetHandler({});
    }
    // Corners are compared index by index, so a rectangle that covers the same area but is turned
    // or mirrored fails too. The tolerance absorbs float rounding from scaling and rotation.
    static void ExpectCorners(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(a[i].x, b[i].x, 0.01f) << "corner " << i;
            EXPECT_NEAR(a[i].y, b[i].y, 0.01f) << "corner " << i;
        }
    }
};

// Both fitters write the usable area as anchor fractions of the screen. They do so while being
// added, which is why the checks need no frame, and why the insets and density must be set before
// AddComponent.
TEST_F(LayoutHelpersTest, FittersAnchorToTheSafeAreaAndAboveTheBanner) {
    // No cut-outs: the whole screen; the banner-aware fitter leaves 50 × 320 / 160 = 100 pixels.
    Screen::SetDpi(320.f);
    auto plain = Box("Plain", nullptr, {0, 0, 10, 10});
    plain->AddComponent<ui::SaveZoneFitter>();
    EXPECT_EQ(plain->rectTransform().anchorMin(), (Vec2{0.f, 0.f}));
    EXPECT_EQ(plain->rectTransform().anchorMax(), (Vec2{1.f, 1.f}));
    auto banner = Box("Banner", nullptr, {0, 0, 10, 10});
    banner->AddComponent<ui::core::SaveZoneFitter>();
    EXPECT_FLOAT_EQ(banner->rectTransform().anchorMin().y, 100.f / 960.f);
    EXPECT_EQ(banner->rectTransform().anchorMax(), (Vec2{1.f, 1.f}));

    // A notch at the top and a bar at the bottom (pixels of the 540 × 960 screen).
    Screen::SetSafeAreaInsets({27.f, 48.f, 54.f, 96.f});
    auto inset = Box("Inset", nullptr, {0, 0, 10, 10});
    inset->AddComponent<ui::SaveZoneFitter>();
    // The insets go left, bottom, right, top. The lower anchors are 27 / 540 = 0.05 and 48 / 960 =
    // 0.05; the upper ones are 1 - 54 / 540 = 0.9 and 1 - 96 / 960 = 0.9.
    EXPECT_FLOAT_EQ(inset->rectTransform().anchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(inset->rectTransform().anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(inset->rectTransform().anchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(inset->rectTransform().anchorMax().y, 0.9f);
    auto both = Box("Both", nullptr, {0, 0, 10, 10});
    both->AddComponent<ui::core::SaveZoneFitter>();
    // The bottom inset and the banner add up instead of the larger one winning: 48 + 100 = 148 of
    // 960 pixels. The density is still the 320 set at the start.
    EXPECT_FLOAT_EQ(both->rectTransform().anchorMin().y, (48.f + 100.f) / 960.f);
}

// A background carried past the safe area grows by the insets on its chosen edges only, over the
// offsets it was authored with, and follows the insets when they change.
TEST_F(LayoutHelpersTest, SafeAreaBleedGrowsByTheInsetsOnItsEdges) {
    // A notch of 96 pixels at the top, a bar of 48 at the bottom, 27 and 54 at the sides.
    Screen::SetSafeAreaInsets({27.f, 48.f, 54.f, 96.f});
    auto zone = Box("Zone", nullptr, {0, 0, 10, 10});
    zone->AddComponent<ui::SaveZoneFitter>();
    // With zero offsets the zone coincides with its anchors, so in pixels it spans 27 to 486
    // across and 48 to 864 upwards.
    zone->rectTransform().SetOffsetMin({0.f, 0.f});
    zone->rectTransform().SetOffsetMax({0.f, 0.f});
    Frame();
    const Rect safe = zone->rectTransform().WorldRect();
    // A strip authored as 20 units above the zone's top edge, carried over the top and the sides.
    auto strip = Box("Strip", zone.Get(), {0, 0, 0, 0});
    auto& rt = strip->rectTransform();
    rt.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rt.SetOffsetMin({0.f, 0.f});
    rt.SetOffsetMax({0.f, 20.f});
    auto bleed = strip->AddComponent<ui::SafeAreaBleed>();
    // The other three edges are not set here, yet the checks expect them to grow, so an edge takes
    // part unless it is switched off.
    bleed->bottom = false;
    Frame();
    Rect shown = rt.WorldRect();
    // Sideways the strip reaches from 27 - 27 = 0 to 486 + 54 = 540. Its top is the zone's 864
    // plus the inset of 96 plus 10, which gives 970.
    EXPECT_NEAR(shown.x, 0.f, 0.01f);
    EXPECT_NEAR(shown.xMax(), 540.f, 0.01f);
    EXPECT_NEAR(shown.y, safe.yMax(), 0.01f);           // the bottom edge stays where it was authored
    EXPECT_NEAR(shown.yMax(), 960.f + 10.f, 0.01f);      // 96 pixels of inset and the authored 20 units
    Screen::SetSafeAreaInsets({0.f, 0.f, 0.f, 40.f});
    // The fitter is woken by hand to take the new insets, which moves the zone's top to 960 - 40 =
    // 920. The bleed gets no such call and has to notice the change by itself.
    zone->GetComponent<ui::SaveZoneFitter>()->Awake();
    Frame();
    shown = rt.WorldRect();
    EXPECT_NEAR(shown.x, 0.f, 0.01f);
    // The top is 920 + 40 + 10 = 970 again. Growth added on top of the earlier 96 pixels, instead
    // of over the authored offsets, would overshoot this.
    EXPECT_NEAR(shown.yMax(), 960.f + 10.f, 0.01f);
    EXPECT_NEAR(shown.y, 920.f, 0.01f);
}

TEST_F(LayoutHelpersTest, PivotChangesKeepTheRectangleInPlace) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax;
        Vec3 scale;
        float rotation;
    };
    // Each case stresses another part of the compensation: a plain size, a size that depends on
    // the parent, and a pivot shift that has to go through uneven scale and a turn of 30.
    const Case cases[] = {
        {"fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1, 1}, 0.f},
        {"stretched", {0.1f, 0.2f}, {0.8f, 0.6f}, {1, 1, 1}, 0.f},
        {"scaled and turned", {0.f, 0.f}, {0.f, 0.f}, {2.f, 0.5f, 1.f}, 30.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = Box(c.name, nullptr, {120, 340, 300, 200});
        auto& rt = object->rectTransform();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetLocalScale(c.scale);
        rt.SetLocalRotation(c.rotation);
        // World corners are recorded because the anchored position itself has to change with the
        // pivot; only the visible rectangle must stay.
        const auto before = RectTransformExtensions::GetWorldCorners(rt);
        RectTransformExtensions::SetPivotWithSamePosition(rt, {0.75f, 1.f});
        EXPECT_EQ(rt.pivot(), (Vec2{0.75f, 1.f}));
        ExpectCorners(RectTransformExtensions::GetWorldCorners(rt), before);
    }
    // The plain formula of the anchored position with the pivot.
    auto object = Box("Formula", nullptr, {10, 20, 300, 200});
    // The result is size times pivot less the position: 300 × 0.5 - 10 = 140 and 200 × 0.25 - 20 =
    // 30.
    object->rectTransform().SetPivot({0.5f, 0.25f});
    EXPECT_EQ(RectTransformExtensions::GetAnchoredPositionWithPivot(object->rectTransform()),
              (Vec2{300 * 0.5f - 10, 200 * 0.25f - 20}));
}

TEST_F(LayoutHelpersTest, CopySizeAndPositionAndChildRectangles) {
    auto from = Box("From", nullptr, {100, 200, 300, 400});
    // Stretched anchors and an off-centre pivot make the source differ from the target in more
    // than position and size, so copying those numbers alone would not line up the corners.
    from->rectTransform().SetAnchors({0.1f, 0.1f}, {0.3f, 0.2f});
    from->rectTransform().SetPivot({0.2f, 0.7f});
    auto to = Box("To", nullptr, {0, 0, 10, 10});
    RectTransformExtensions::CopySizeAndPosition(to->rectTransform(), from->rectTransform());
    ExpectCorners(to->rectTransform().GetWorldCorners(), from->rectTransform().GetWorldCorners());
    EXPECT_EQ(RectTransformExtensions::GetSizeWithCurrentAnchors(to->rectTransform()),
              from->rectTransform().rect().size());

    auto a = Box("A", from.Get(), {0, 0, 10, 10});
    auto b = Box("B", from.Get(), {0, 0, 10, 10});
    // B is created last but moved to the front, so the checks below tell sibling order from
    // creation order.
    b->SetAsFirstSibling();
    const auto children = RectTransformExtensions::GetChildsRect(from->rectTransform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].TryGet(), &b->rectTransform());
    EXPECT_EQ(RectTransformExtensions::GetChildRect(from->rectTransform(), 1), &a->rectTransform());
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(RectTransformExtensions::GetChildRect(from->rectTransform(), 2), nullptr);
    // Get-or-add returns what is there and adds only once.
    auto first = ui::SceneObjectExtensions::GetOrAddComponent<ui::ChildrensListChangedNotifier>(*from);
    EXPECT_EQ(ui::SceneObjectExtensions::GetOrAddComponent<ui::ChildrensListChangedNotifier>(*from), first);
}

TEST_F(LayoutHelpersTest, NotifiersForwardChildParentAndSizeChanges) {
    auto holder = Box("Holder", nullptr, {0, 0, 400, 400});
    auto other = Box("Other", nullptr, {0, 0, 400, 400});
    int children = 0, size = 0, parent = 0;
    holder->AddComponent<ui::ChildrensListChangedNotifier>()->OnChildrensListChanged().Subscribe(
        [&] { ++children; }).Release();
    holder->AddComponent<ui::RectTransformSizeChangedNotifier>()->OnSizeChanged().Subscribe([&] { ++size; }).Release();
    holder->AddComponent<ui::OnTransformParentChangedNotifier>()->OnParentChanged().Subscribe(
        [&] { ++parent; }).Release();
    // Lets the new objects settle first. Any size event from their first frame is then dropped by
    // the reset, so the later count covers only the deliberate resize.
    Frame();
    size = 0;
    auto child = Box("Child", holder.Get(), {0, 0, 10, 10});
    EXPECT_EQ(children, 1);
    // Destruction takes effect with the frame, so the child list is checked after it, while adding
    // the child was counted at once.
    scene.Destroy(*child);
    Frame();
    EXPECT_EQ(children, 2);
    holder->rectTransform().SetSizeDelta({500, 400});
    Frame();
    EXPECT_EQ(size, 1);
    Frame();
    EXPECT_EQ(size, 1);  // nothing changed since
    holder->SetParent(other.Get());
    EXPECT_EQ(parent, 1);
    // A copy of the object comes without the original's listeners.
    auto copy = scene.Instantiate(*holder);
    Box("CopyChild", copy.Get(), {0, 0, 10, 10});
    EXPECT_EQ(children, 2);
}

TEST_F(LayoutHelpersTest, TextHeightFitsTheTextAtTheCurrentWidth) {
    auto label = Box("Label", nullptr, {100, 100, 400, 50})->AddComponent<Text>();
    const std::string longText = "A caption long enough to wrap over several lines at this width";
    ui::TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*label, longText);
    const float expected = label->GetPreferredValues(longText, 400).y;
    // Guards the test itself: the box starts 50 high, so a height above 100 shows that the text
    // really wraps.
    EXPECT_GT(expected, 100.f);
    EXPECT_FLOAT_EQ(label->rectTransform().rect().height, expected);
    EXPECT_FLOAT_EQ(label->rectTransform().rect().width, 400.f);
    // The component's own text; and best fit leaves the rectangle alone.
    label->SetText("Short");
    // Without a text argument the label's own text is measured. The height must also shrink here,
    // not just grow.
    ui::TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*label);
    EXPECT_LT(label->rectTransform().rect().height, expected);
    label->SetResizeTextForBestFit(true);
    const float kept = label->rectTransform().rect().height;
    // The long text would bring back the larger height, so an unchanged rectangle shows that best
    // fit skips the resize.
    ui::TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*label, longText);
    EXPECT_FLOAT_EQ(label->rectTransform().rect().height, kept);
}

TEST_F(LayoutHelpersTest, ACaptionFitsItsHeightOnceAfterEachChange) {
    auto object = Box("Caption", nullptr, {100, 100, 400, 50});
    auto caption = object->AddComponent<ui::CaptionWithRebound>();
    // The test adds no Text itself; the caption has to provide one.
    ASSERT_NE(caption->textComponent(), nullptr);
    Frame(2);
    EXPECT_FALSE(caption->needRecalculate());
    caption->SetText("A caption long enough to wrap over several lines at this width");
    // SetText passes the text on at once but only marks the height as stale; the fit waits for the
    // next frame.
    EXPECT_TRUE(caption->needRecalculate());
    EXPECT_EQ(caption->textComponent()->text(), caption->text());
    Frame();
    EXPECT_FLOAT_EQ(object->rectTransform().rect().height, caption->textComponent()->GetPreferredHeight(400));
    // The new height is a size change: the next frame fits again, finds the same height and rests.
    Frame();
    EXPECT_FALSE(caption->needRecalculate());
    Frame();
    EXPECT_FALSE(caption->needRecalculate());
    caption->SetDirty();
    EXPECT_TRUE(caption->needRecalculate());
}

TEST_F(LayoutHelpersTest, LinksOpenOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    // Records the addresses instead of opening them, so the taps have no effect outside the test.
    UrlOpener::SetHandler([&](const std::string& url) { opened.push_back(url); });
    auto object = Box("Terms", nullptr, {40, 800, 1000, 200});
    auto text = object->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetText(
        "<link=\"https://example.org/terms\">Terms</link> and more words "
        "<link=\"file:///etc/passwd\">here</link>");
    object->AddComponent<ui::LinkInText>();
    Frame();
    // The first word is the web link, at the top-left of the text.
    Tap(Px(80, 970));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms"}));
    // Outside every link nothing opens.
    Tap(Px(600, 820));
    EXPECT_EQ(opened.size(), 1u);

    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case and must be followed by an actual address: a
    // bare scheme is refused, and so is a host without a scheme.
    const Case cases[] = {
        {"https://example.org", true},
        {"HTTP://example.org/x", true},
        {"market://details?id=app", true},
        {"https:", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"example.org", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::LinkInText::IsAllowedUrl(c.url), c.allowed) << c.url;
}

}  // namespace

namespace {

using namespace engine;

TEST_F(LayoutHelpersTest, SceneFilesNameTheKitsComponents) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    ui::RegisterUiKitComponents(registry);
    SceneLoader loader(scene, {}, registry);
    // References are paths from the file's root, not from the object that holds them: the strip
    // names its own child as Strip/Content, and a dot means the root. The Core prefix picks the
    // banner-aware fitter, since both fitters share the rest of the name.
    auto root = loader.LoadLiveFromText(R"({
        "name": "Picker",
        "components": [{"type": "CanvasGroup"},
                       {"type": "BubbleFadeAnimation", "canvasGroup": {"ref": "."}, "scaleUpFactor": 1.2}],
        "children": [
            {"name": "Strip", "rect": {"sizeDelta": [800, 400]},
             "components": [{"type": "Image"},
                            {"type": "ScrollRectWithEvents", "content": {"ref": "Strip/Content"}, "vertical": false},
                            {"type": "FixedScrollRect", "decelerationRate": 5}],
             "children": [{"name": "Content", "children": [{"name": "A"}, {"name": "B"}]}]},
            {"name": "Caption", "components": [{"type": "Text"}, {"type": "CaptionWithRebound", "text": "Hello"}]},
            {"name": "Percent", "components": [{"type": "Text"}, {"type": "LoadingPercentsText"}]},
            {"name": "Fitted", "components": [{"type": "Core.SaveZoneFitter"}]}
        ]})",
                                        "picker");
    auto bubble = root->GetComponent<ui::BubbleFadeAnimation>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->canvasGroup, root->GetComponent<CanvasGroup>());
    EXPECT_FLOAT_EQ(bubble->scaleUpFactor, 1.2f);
    auto fixed = root->Find("Strip")->GetComponent<ui::FixedScrollRect>();
    ASSERT_TRUE(fixed);
    EXPECT_FLOAT_EQ(fixed->decelerationRate, 5.f);
    // The scene text sets no movement type; the fixed scroll finds the scroll view on its own
    // object and switches it to unrestricted.
    EXPECT_EQ(fixed->ScrollRect()->movementType(), ScrollRect::MovementType::Unrestricted);
    EXPECT_EQ(root->Find("Caption")->GetComponent<Text>()->text(), "Hello");
    root->Find("Percent")->GetComponent<ui::LoadingPercentsText>()->UpdateProgress(0.25f);
    EXPECT_EQ(root->Find("Percent")->GetComponent<Text>()->text(), "25 %");
    EXPECT_TRUE(root->Find("Fitted")->GetComponent<ui::core::SaveZoneFitter>());

    // A copy's references point into the copy.
    auto copy = scene.Instantiate(*root);
    // Comparing with the copy's own component catches a reference that still points into the
    // original.
    EXPECT_EQ(copy->GetComponent<ui::BubbleFadeAnimation>()->canvasGroup, copy->GetComponent<CanvasGroup>());
    auto copiedFixed = copy->Find("Strip")->GetComponent<ui::FixedScrollRect>();
    EXPECT_EQ(copiedFixed->ScrollRect(), copy->Find("Strip")->GetComponent<ui::ScrollRectWithEvents>());
    // The copy's scroll needs a frame to start; after it page A, the first child, is current.
    Frame();
    EXPECT_EQ(copiedFixed->CurrentChild(), 0);
}

}  // namespace
