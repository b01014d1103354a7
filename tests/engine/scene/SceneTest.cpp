/*
 * Drives a scene through a main loop by hand and checks what its objects did. Recorder components
 * append their callbacks to a list that the fixture owns and g_trace points to, so a test can
 * compare the exact order of calls. Adding, activating and instantiating act at once, while Start,
 * the updates and destruction wait for loop.Step. The later tests cover lookup by name,
 * reparenting, failing updates, rectangle geometry on a 1000 by 2000 screen, and canvas groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Points at the running fixture's list and is null between tests. Recorder checks it before each
// write.
std::vector<std::string>* g_trace = nullptr;

// Writes "tag.Callback" to the trace for each lifecycle call, so several recorders in one scene
// can be told apart by tag.
class Recorder : public ComponentT<Recorder> {
public:
    explicit Recorder(std::string name = "r") { tag = std::move(name); }
    // Both fields register with the component under a name. Instantiate carries them into the
    // copy, which the test of copied trees relies on for the tags and targets it compares.
    Value<std::string> tag{this, "tag", "r"};
    Ref<GameObject> target{this, "target"};

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (g_trace) g_trace->push_back(tag + "." + what);
    }
};

struct SceneFixture : ::testing::Test {
    std::vector<std::string> trace;
    MainLoop loop;
    // The scene is declared after the loop it points to, so it is destroyed first.
    Scene scene{&loop, {1000.f, 2000.f}};
    SceneFixture() { g_trace = &trace; }
    // Runs before the members are destroyed, so callbacks made while the scene is torn down are
    // not recorded.
    ~SceneFixture() override { g_trace = nullptr; }
};

}  // namespace

TEST_F(SceneFixture, LifecycleRunsInTheEngineOrder) {
    auto object = scene.CreateGameObject("o");
    object->AddComponent<Recorder>("a");
    // On an active object, Awake and OnEnable run inside AddComponent. Start waits for the first
    // step and does not repeat in the second.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    loop.Step(0.1);
    loop.Step(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate"}));
    trace.clear();
    object->SetActive(false);
    // A step while the object is inactive adds nothing to the trace. Activating it again calls
    // OnEnable without a second Awake.
    loop.Step(0.1);
    object->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(SceneFixture, InactiveObjectsWakeOnlyWhenActivated) {
    auto parent = scene.CreateGameObject("parent");
    parent->SetActive(false);
    // The child's own active flag is never touched. The inactive parent alone holds back Awake and
    // OnEnable, and activating the parent releases both.
    auto child = scene.CreateGameObject("child", parent.Get());
    auto recorder = child->AddComponent<Recorder>("c");
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(recorder->isActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(SceneFixture, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadAsAbsent) {
    auto parent = scene.CreateGameObject("parent");
    auto child = scene.CreateGameObject("child", parent.Get());
    auto recorder = child->AddComponent<Recorder>("c");
    loop.Step(0.1);
    trace.clear();

    scene.Destroy(*parent);
    // Destroy has only marked the tree here. Handles and the child count stay valid until the next
    // step ends.
    EXPECT_TRUE(child);
    EXPECT_EQ(parent->childCount(), 1);
    loop.Step(0.1);  // the destroyed objects still update in the frame of the call
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    // A handle to a destroyed object throws when it is dereferenced, so stale use is reported
    // instead of reaching a dead object.
    EXPECT_THROW(recorder->Update(), MissingReference);
    EXPECT_THROW((void)child->name(), MissingReference);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(SceneFixture, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    auto stored = scene.CreateTemplate("Card");
    auto label = scene.CreateGameObject("Label", stored.Get());
    auto outside = scene.CreateGameObject("Outside");
    auto inner = stored->AddComponent<Recorder>("t");
    // One reference points inside the template and the other to an object outside it, so the copy
    // shows both rules: the first must move to the copied label, the second must stay as it is.
    inner->target = label;
    auto toOutside = label->AddComponent<Recorder>("l");
    toOutside->target = outside;
    stored->rectTransform().SetSizeDelta({300.f, 120.f});
    loop.Step(0.1);
    EXPECT_TRUE(trace.empty());  // stored templates never run

    auto holder = scene.CreateGameObject("Holder");
    std::vector<std::string> hookSaw;
    // Passing a component copies the whole tree it sits on and returns the matching component of
    // the copy. The hook gets the new root before its Awake, which leaves a caller room to set it
    // up.
    auto copy = scene.Instantiate(*inner, holder.Get(), [&](GameObject& root) {
        hookSaw = trace;  // nothing woke before the hook
        EXPECT_EQ(root.name(), "Card");
    });
    EXPECT_TRUE(hookSaw.empty());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), inner.Get());
    EXPECT_EQ(&copy->gameObject(), holder->GetChild(0));
    EXPECT_EQ(copy->target->name(), "Label");
    EXPECT_EQ(copy->target.Get(), copy->gameObject().GetChild(0));
    EXPECT_EQ(copy->gameObject().GetChild(0)->GetComponent<Recorder>()->target.Get(), outside.Get());
    EXPECT_EQ(copy->rectTransform().sizeDelta(), (Vec2{300.f, 120.f}));
    // The root finishes both Awake and OnEnable before its child begins. The tags "t" and "l" show
    // that field values were copied too.
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable", "l.Awake", "l.OnEnable"}));
}

TEST_F(SceneFixture, FindMatchesNamesAndPathSuffixesAmongActiveObjects) {
    auto root = scene.CreateGameObject("Root");
    auto menu = scene.CreateGameObject("Menu", root.Get());
    auto button = scene.CreateGameObject("playButton", menu.Get());
    auto hidden = scene.CreateGameObject("Hidden", root.Get());
    scene.CreateGameObject("playButton", hidden.Get());
    EXPECT_EQ(scene.Find("playButton"), button.Get());
    EXPECT_EQ(scene.Find("Menu/playButton"), button.Get());
    // A path must match whole names, so a suffix that starts inside "Menu" finds nothing.
    EXPECT_EQ(scene.Find("enu/playButton"), nullptr);
    // Placing Hidden first puts its playButton ahead of the visible one, so the search succeeds
    // only if it skips inactive objects.
    hidden->SetSiblingIndex(0);
    hidden->SetActive(false);
    EXPECT_EQ(scene.Find("playButton"), button.Get());
    EXPECT_EQ(root->Find("Menu/playButton"), button.Get());
    EXPECT_EQ(button->Path(), "Root/Menu/playButton");
}

TEST_F(SceneFixture, ReparentingIntoItsOwnSubtreeIsRefused) {
    auto a = scene.CreateGameObject("a");
    auto b = scene.CreateGameObject("b", a.Get());
    // Accepting this would make a cycle of a and b. The refusal leaves the tree usable, and b can
    // still be moved out to become the second root.
    EXPECT_THROW(a->SetParent(b.Get()), ArgumentError);
    b->SetParent(nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(a->childCount(), 0);
}

TEST_F(SceneFixture, FailingUpdatesGoToTheLogAndOthersStillRun) {
    struct Failing : ComponentT<Failing> {
        void Update() override { throw ArgumentError("broken update"); }
    };
    LogCapture log;
    auto object = scene.CreateGameObject("o");
    // The failing component is added ahead of the recorder on the same object. An exception that
    // escaped its Update would end the step and fail the test.
    object->AddComponent<Failing>();
    object->AddComponent<Recorder>("after");
    loop.Step(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken update"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "after.Update"), trace.end());
}

TEST_F(SceneFixture, RectTransformFollowsAnchorsPivotAndParent) {
    auto parent = scene.CreateGameObject("parent");
    parent->rectTransform().StretchToParent();
    auto child = scene.CreateGameObject("child", parent.Get());
    auto& rt = child->rectTransform();
    rt.SetAnchors({0.f, 0.f}, {1.f, 0.f});  // stretched along the bottom edge
    rt.SetPivot({0.5f, 0.f});
    rt.SetSizeDelta({-40.f, 200.f});
    rt.SetAnchoredPosition({0.f, 10.f});

    // The anchors span the parent's width of 1000, so the width is 1000 - 40 = 960. They meet
    // vertically, so the height is the size delta alone, 200. The rectangle is relative to the
    // pivot, hence x = -0.5 * 960 = -480 and y = 0.
    EXPECT_EQ(rt.rect(), (Rect{-480.f, 0.f, 960.f, 200.f}));
    // Offsets run from the anchors to the corners. The delta of -40 is split evenly by the 0.5
    // pivot, 20 inwards on either side, and the anchored y of 10 lifts the bottom to 10 and the
    // top to 210.
    EXPECT_EQ(rt.offsetMin(), (Vec2{20.f, 10.f}));
    EXPECT_EQ(rt.offsetMax(), (Vec2{-20.f, 210.f}));
    const auto corners = rt.GetWorldCorners();
    // Corners go bottom left, top left, top right, bottom right, with y growing upwards.
    EXPECT_EQ(corners[0], (Vec2{20.f, 10.f}));
    EXPECT_EQ(corners[1], (Vec2{20.f, 210.f}));
    EXPECT_EQ(corners[2], (Vec2{980.f, 210.f}));
    EXPECT_EQ(corners[3], (Vec2{980.f, 10.f}));

    // Moving the lower left corner keeps the upper right one at (980, 210), so the size grows
    // instead of the rectangle shifting.
    rt.SetOffsetMin({0.f, 0.f});
    EXPECT_EQ(rt.WorldRect(), (Rect{0.f, 0.f, 980.f, 210.f}));
    // A width of 500 under a parent of 1000 is stored as a size delta of -500. When the screen
    // narrows to 500, the width becomes 500 - 500 = 0.
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 500.f);
    EXPECT_FLOAT_EQ(rt.rect().width, 500.f);

    scene.SetScreenSize({500.f, 1000.f});  // the parent stretches with the screen, and so does the child
    EXPECT_FLOAT_EQ(child->rectTransform().rect().width, 500.f - 1000.f + 500.f);

    parent->rectTransform().SetLocalScale({2.f, 2.f, 1.f});
    // The local height of 210 is doubled by the parent's scale.
    EXPECT_FLOAT_EQ(rt.WorldRect().height, 420.f);
    // The world position is that of the pivot, which is the origin of local coordinates.
    EXPECT_EQ(rt.WorldToLocalPoint(rt.WorldPosition()), (Vec2{0.f, 0.f}));
}

TEST_F(SceneFixture, CanvasGroupsMultiplyAlphaAndGateInput) {
    auto outer = scene.CreateGameObject("outer");
    auto inner = scene.CreateGameObject("inner", outer.Get());
    auto leaf = scene.CreateGameObject("leaf", inner.Get());
    auto og = outer->AddComponent<CanvasGroup>();
    auto ig = inner->AddComponent<CanvasGroup>();
    og->SetAlpha(0.5f);
    ig->SetAlpha(0.5f);
    og->SetBlocksRaycasts(false);
    // Alphas multiply up the tree, 0.5 * 0.5 = 0.25. One group that does not block raycasts is
    // enough to turn blocking off for the leaf, though the inner group still has it on.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(*leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(*leaf));
    // The inner group now cuts off the outer one, leaving its own alpha of 0.5 and its own raycast
    // setting.
    ig->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*leaf));
}
