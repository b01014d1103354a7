/*
 * Checks that colour alpha, fill amounts and easing names reach UI widgets and components through
 * the tween code. The first test starts linear tweens on widgets and moves time on by hand with
 * Step, so each expected value is plain interpolation. The second feeds scene JSON through a
 * loader with its own registry and reads the field back from the live component.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TweenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/scene/serialization/SceneLoader.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST_F(TweenFixture, ImagesAndTextsFadeAndImagesFill) {
    auto object = scene.CreateGameObject("bar");
    auto image = object->AddComponent<Image>();
    auto label = scene.CreateGameObject("label")->AddComponent<Text>();
    image->SetColor({1.f, 0.5f, 0.f, 1.f});
    image->SetFillAmount(0.2f);
    label->SetColor(Color::Black());

    Tweens::Fade(image, 0.f, 1.0)->SetEase(Ease::Linear);
    Tweens::Fade(label, 0.5f, 1.0)->SetEase(Ease::Linear);
    Tweens::Fill(image, 1.f, 1.0)->SetEase(Ease::Linear);
    // A quarter of the way, alpha goes 1 to 0.75, the label 1 to 0.875, and the fill 0.2 + 0.8 *
    // 0.25 = 0.4.
    Step(0.25);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-6f);
    EXPECT_NEAR(image->color().g, 0.5f, 1e-6f);
    EXPECT_NEAR(label->color().a, 0.875f, 1e-6f);
    EXPECT_NEAR(image->fillAmount(), 0.4f, 1e-6f);
    Step(0.25);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-6f);
    EXPECT_NEAR(image->fillAmount(), 0.6f, 1e-6f);

    Tweens::Fade(label, 0.f, 0.0);  // duration 0: at once
    // No Step comes between the call and this check.
    EXPECT_EQ(label->color().a, 0.f);
}

TEST_F(TweenFixture, EasingNamesReadFromSceneFiles) {
    struct Animated final : ComponentT<Animated> {
        Ease ease = Ease::Linear;
    };
    ComponentRegistry registry;
    RegisterTweenTypes(registry);
    registry.Register<Animated>("Animated").Field("ease", &Animated::ease);
    SceneLoader loader(scene, {}, registry);
    auto root =
        loader.LoadLiveFromText(R"({"components": [{"type": "Animated", "ease": "InOutBack"}]})", "animated");
    EXPECT_EQ(root->GetComponent<Animated>()->ease, Ease::InOutBack);
}
