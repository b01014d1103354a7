// A template copy is a fresh component that takes the declared fields: the widgets' settings made in
// code on a template travel with the copy, their runtime state does not.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using testing::UiFixture;

// Sets up a template with nested children, instantiates it under the canvas and reads each setting
// back from the copy. References between parts of the template get special attention: they must
// lead to the matching parts of the copy.
TEST_F(UiFixture, ACopyOfATemplateTakesTheWidgetsSettingsAndNotTheirListeners) {
    auto stored = scene.CreateTemplate("Card");
    auto& rect = stored->rectTransform();
    rect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect.SetPivot({0.f, 1.f});
    rect.SetSizeDelta({-20.f, 300.f});
    auto image = stored->AddComponent<Image>();
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->Apply();
    const auto sprite = Sprite::FromTexture(texture);
    image->SetSprite(sprite);
    image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    image->SetRaycastTarget(false);
    stored->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto layout = stored->AddComponent<LayoutElement>();
    layout->SetPreferredWidth(240.f);

    auto label = scene.CreateGameObject("Label", stored.Get());
    auto text = label->AddComponent<Text>();
    text->SetText("Дом");
    text->SetFontSize(52);
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto toggleObject = scene.CreateGameObject("Star", stored.Get());
    auto check = scene.CreateGameObject("Check", toggleObject.Get());
    auto checkImage = check->AddComponent<Image>();
    auto toggle = toggleObject->AddComponent<Toggle>();
    toggle->SetGraphic(checkImage);
    // Switched on without notifying, and before the subscription below, so the counter starts at
    // zero and any later increase would come from the copy.
    toggle->SetIsOnWithoutNotify(true);
    int templateToggles = 0;
    auto listening = toggle->onValueChanged().Subscribe([&](bool) { ++templateToggles; });
    auto scroll = stored->AddComponent<ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetElasticity(0.3f);
    // Points at a child inside the template, which gives Instantiate a reference it has to
    // redirect.
    scroll->SetContent(label->rectTransform());

    // The copy takes the values as they stand now, so the template has to be fully set up before
    // this call.
    auto copy = scene.Instantiate(*stored, canvas.Get());
    auto& copyRect = copy->rectTransform();
    EXPECT_EQ(copyRect.anchorMin(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(copyRect.pivot(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(copyRect.sizeDelta(), (Vec2{-20.f, 300.f}));
    auto copyImage = copy->GetComponent<Image>();
    // The sprite lies outside the template's tree, so the copy refers to the same one instead of
    // getting its own.
    EXPECT_EQ(copyImage->sprite(), sprite);
    EXPECT_EQ(copyImage->color(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(copyImage->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(copyImage->fillAmount(), 0.25f);
    EXPECT_FALSE(copyImage->raycastTarget());
    EXPECT_FLOAT_EQ(copy->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetComponent<LayoutElement>()->preferredWidth(), 240.f);
    auto copyText = copy->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(copyText->text(), "Дом");
    EXPECT_EQ(copyText->fontSize(), 52);
    EXPECT_EQ(copyText->alignment(), TextAnchor::MiddleCenter);
    auto copyScroll = copy->GetComponent<ScrollRect>();
    EXPECT_FALSE(copyScroll->vertical());
    EXPECT_FLOAT_EQ(copyScroll->elasticity(), 0.3f);
    // Compares addresses, because equal values would not show whose label it is. Without
    // redirection, scrolling the copy would move the template's label.
    EXPECT_EQ(copyScroll->content().Get(), &copy->Find("Label")->rectTransform());  // into the copy

    auto copyToggle = copy->Find("Star")->GetComponent<Toggle>();
    EXPECT_TRUE(copyToggle->isOn());
    // One change drives the three checks below: the copy's check mark is deactivated, the
    // template's stays active, and the template's listener hears nothing.
    copyToggle->SetIsOn(false);
    EXPECT_FALSE(copy->Find("Star/Check")->activeSelf());  // its graphic is the copy's
    EXPECT_TRUE(check->activeSelf());
    EXPECT_EQ(templateToggles, 0);  // the template's listener stays with the template
}

}  // namespace
}  // namespace engine
