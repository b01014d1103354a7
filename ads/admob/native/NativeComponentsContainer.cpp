/*
 * Takes an ad card from empty to filled. Awake prepares the canvas group and the collider
 * disablers, Start hides the card and puts it in the controller's list of free cards, and SetFill
 * stores an ad, reveals the card and runs the element setters. Each setter puts content into its
 * element first and registers that object with the ad afterwards. _registered is true while the
 * card counts as listed, and OnDestroy relies on it.
 */
#include "ads/admob/native/NativeComponentsContainer.h"

#include "ads/AdsController.h"
#include "ads/admob/AdmobController.h"
#include "ads/admob/native/NativeAdBoxColliderDisabler.h"
#include "ads/admob/native/NativeAdController.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdmobNativeAd.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace ads::admob {
namespace {

// Looked up afresh on each call and null while the facade or its AdMob part is missing, so callers
// test the result.
std::shared_ptr<NativeAdController> Controller() {
    auto facade = AdsController::Instance();
    if (!facade || !facade->AdmobController) return nullptr;
    return facade->AdmobController->NativeAdController;
}

// Null when the handle resolves to nothing, which lets Awake list optional elements without
// testing each one.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& element) {
    T* e = element.TryGet();
    return e ? &e->gameObject() : nullptr;
}

// Shows a texture on an image, or hides the image when the ad has none; true when shown.
bool ShowTexture(const engine::Handle<engine::Image>& element,
                 const std::shared_ptr<engine::Texture2D>& texture) {
    engine::Image* image = element.TryGet();
    if (!image) return false;
    if (!texture) {
        image->gameObject().SetActive(false);
        return false;
    }
    image->SetSprite(engine::Sprite::FromTexture(texture));
    // An earlier ad without this texture may have deactivated the object, so it is switched on
    // again.
    image->gameObject().SetActive(true);
    return true;
}

// Shows a text, or hides the element when the ad has none; true when shown.
bool ShowText(const engine::Handle<engine::Text>& element, const std::string& text) {
    engine::Text* label = element.TryGet();
    if (!label) return false;
    if (text.empty()) {
        label->gameObject().SetActive(false);
        return false;
    }
    label->SetText(text);
    label->gameObject().SetActive(true);
    return true;
}

}  // namespace

NativeComponentsContainer::NativeComponentsContainer(NativeAdLoadingOption loadingOption, Elements elements)
{
    _loadingOption = loadingOption;
    SetElements(std::move(elements));
}

// Call before Awake, which builds the disablers from the elements set by then.
void NativeComponentsContainer::SetElements(Elements elements) {
    adChoicesLogo = elements.adChoicesLogo;
    headlineText = elements.headlineText;
    icon = elements.icon;
    callToActionText = elements.callToActionText;
    image = elements.image;
    bodyText = elements.bodyText;
    advertiserText = elements.advertiserText;
}

void NativeComponentsContainer::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    // Only SetVisibility needs a group; without one SetLoadingState would skip the alpha change
    // and the card would stay visible.
    if (!_canvasGroup && _loadingOption == NativeAdLoadingOption::SetVisibility)
        _canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    // Missing elements come out as null and are skipped: a card with five of the seven gets five
    // disablers.
    for (engine::GameObject* element :
         {ObjectOf(adChoicesLogo), ObjectOf(advertiserText), ObjectOf(bodyText),
          ObjectOf(headlineText), ObjectOf(callToActionText), ObjectOf(icon),
          ObjectOf(image)}) {
        if (element) _disablers.push_back(CreateDisabler(*element));
    }
    CheckForEmptyFields();
}

// Missing required elements are logged and the card carries on, since the setters skip them. The
// image, body and advertiser are optional and go unreported.
void NativeComponentsContainer::CheckForEmptyFields() {
    auto check = [](bool present, const char* name) {
        if (!present) engine::Log::Error(std::string("NullReferenceException: ") + name);
    };
    check(static_cast<bool>(adChoicesLogo), "_adChoicesLogo");
    check(static_cast<bool>(headlineText), "_headlineText");
    check(static_cast<bool>(icon), "_icon");
    check(static_cast<bool>(callToActionText), "_callToActionText");
}

void NativeComponentsContainer::Start() {
    // Done before the controller lookup, so the card is hidden on the early return below as well.
    SetLoadingState(true);
    auto controller = Controller();
    if (!controller) {
        engine::Log::Warning("Native ad card " + gameObject().name() +
                             ": no ads facade, the card stays hidden");
        return;
    }
    // Set before the call: if AddFreeContainer fills the card at once, the false written by
    // SetFill must not be overwritten.
    _registered = true;
    controller->AddFreeContainer(engine::Handle<NativeComponentsContainer>(this));
}

void NativeComponentsContainer::OnDestroy() {
    // A card that never registered, or has been filled since, has no list entry to remove.
    if (!_registered) return;
    if (auto controller = Controller()) controller->RemoveFreeContainer(*this);
}

void NativeComponentsContainer::SetLoadingState(bool isLoading) {
    switch (_loadingOption) {
        case NativeAdLoadingOption::SetVisibility:
            // Only the alpha changes in this mode, 0 while loading and 1 when filled; the object
            // itself stays active.
            if (auto* group = _canvasGroup.TryGet()) group->SetAlpha(isLoading ? 0.f : 1.f);
            return;
        case NativeAdLoadingOption::SetActive:
            gameObject().SetActive(!isLoading);
            return;
    }
    // Both named values return above, so only a number outside the enumeration, such as 2, gets
    // here.
    throw engine::ArgumentError("Unknown NativeAdLoadingOption " +
                                std::to_string(static_cast<int>(_loadingOption.get())));
}

void NativeComponentsContainer::SetFill(std::shared_ptr<engine::sdk::AdmobNativeAd> nativeAd) {
    if (!nativeAd) return;
    // Stored before the setters run, because they read content from their parameter but register
    // objects through _nativeAd.
    _nativeAd = std::move(nativeAd);
    _registered = false;  // out of the controller's list now
    SetLoadingState(false);
    SetRequiredFields(*_nativeAd);
    SetRecommendedFields(*_nativeAd);
}

void NativeComponentsContainer::SetRequiredFields(const engine::sdk::AdmobNativeAd& ad) {
    SetAdChoicesLogo(ad);
    SetHeadlineText(ad);
    SetIcon(ad);
    SetCallToActionText(ad);
}

void NativeComponentsContainer::SetRecommendedFields(const engine::sdk::AdmobNativeAd& ad) {
    SetImage(ad);
    SetAdvertiserText(ad);
    SetBodyText(ad);
}

void NativeComponentsContainer::SetAdChoicesLogo(const engine::sdk::AdmobNativeAd& ad) {
    // True means the handle resolved and a texture was set, so ObjectOf is not null here. The
    // icon, advertiser and body setters rely on the same rule.
    if (ShowTexture(adChoicesLogo, ad.GetAdChoicesLogoTexture()))
        _nativeAd->RegisterAdChoicesLogoGameObject(*ObjectOf(adChoicesLogo));
}

// Unlike the advertiser and body, an empty headline does not hide its element: the text is set and
// registered either way.
void NativeComponentsContainer::SetHeadlineText(const engine::sdk::AdmobNativeAd& ad) {
    engine::Text* label = headlineText.TryGet();
    if (!label) return;
    label->SetText(ad.GetHeadlineText());
    _nativeAd->RegisterHeadlineTextGameObject(label->gameObject());
}

void NativeComponentsContainer::SetIcon(const engine::sdk::AdmobNativeAd& ad) {
    if (ShowTexture(icon, ad.GetIconTexture()))
        _nativeAd->RegisterIconImageGameObject(*ObjectOf(icon));
}

void NativeComponentsContainer::SetCallToActionText(const engine::sdk::AdmobNativeAd& ad) {
    // Without a call to action the template's own text stays, unregistered.
    engine::Text* label = callToActionText.TryGet();
    if (!label || ad.GetCallToActionText().empty()) return;
    label->SetText(ad.GetCallToActionText());
    _nativeAd->RegisterCallToActionGameObject(label->gameObject());
}

void NativeComponentsContainer::SetImage(const engine::sdk::AdmobNativeAd& ad) {
    const auto& textures = ad.GetImageTextures();
    // Only the first texture is used: of three, index 0 is shown. With none, the null makes
    // ShowTexture hide the image.
    if (ShowTexture(image, textures.empty() ? nullptr : textures.front()))
        _nativeAd->RegisterImageGameObjects({ObjectOf(image)});
}

void NativeComponentsContainer::SetAdvertiserText(const engine::sdk::AdmobNativeAd& ad) {
    if (ShowText(advertiserText, ad.GetAdvertiserText()))
        _nativeAd->RegisterAdvertiserTextGameObject(*ObjectOf(advertiserText));
}

void NativeComponentsContainer::SetBodyText(const engine::sdk::AdmobNativeAd& ad) {
    if (ShowText(bodyText, ad.GetBodyText()))
        _nativeAd->RegisterBodyTextGameObject(*ObjectOf(bodyText));
}

engine::Handle<NativeAdBoxColliderDisabler> NativeComponentsContainer::CreateDisabler(
    engine::GameObject& nativeElement) {
    // Created under the element's own parent, so the anchors and position copied below refer to
    // the same rectangle.
    auto object = nativeElement.scene().CreateGameObject(nativeElement.name() + " BoxColliderDisabler",
                                                         nativeElement.parent());
    // Same placement as the element, beside it; a layout group around them must not move it.
    const engine::RectTransform& from = nativeElement.rectTransform();
    engine::RectTransform& to = object->rectTransform();
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetLocalScale(from.localScale());
    to.SetLocalRotation(from.localRotation());
    // An element at index 2 gets its disabler at index 3, directly after it.
    object->SetSiblingIndex(nativeElement.GetSiblingIndex() + 1);
    object->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);

    auto disabler = object->AddComponent<NativeAdBoxColliderDisabler>();
    disabler->DependentCollider = nativeElement.GetComponent<engine::BoxCollider>();
    return disabler;
}

}  // namespace ads::admob
