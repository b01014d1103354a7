#pragma once
// A loaded native ad of the first network's stand-in: the texts and pictures that the app draws in
// its own layout, and the registration of the scene objects that show them (the network counts
// clicks on those).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace engine::sdk {

class AdmobNativeAd {
public:
    enum class Element { AdChoicesLogo, Headline, Icon, CallToAction, Image, Advertiser, Body };

    struct Content {
        std::string headline;
        std::string body;
        std::string callToAction;
        std::string advertiser;
        std::vector<std::shared_ptr<Texture2D>> images;
        std::shared_ptr<Texture2D> adChoicesLogo;
        std::shared_ptr<Texture2D> icon;
    };

    explicit AdmobNativeAd(Content content);

    // One of the stand-in's test creatives (the variant picks among a few).
    static Content TestCreative(int variant);

    const std::string& GetHeadlineText() const { return _content.headline; }
    const std::string& GetBodyText() const { return _content.body; }
    const std::string& GetCallToActionText() const { return _content.callToAction; }
    const std::string& GetAdvertiserText() const { return _content.advertiser; }
    const std::vector<std::shared_ptr<Texture2D>>& GetImageTextures() const { return _content.images; }
    const std::shared_ptr<Texture2D>& GetAdChoicesLogoTexture() const { return _content.adChoicesLogo; }
    const std::shared_ptr<Texture2D>& GetIconTexture() const { return _content.icon; }

    // Main thread. Each answers whether the object was registered.
    bool RegisterAdChoicesLogoGameObject(GameObject& object) {
        return Register(Element::AdChoicesLogo, object);
    }
    bool RegisterHeadlineTextGameObject(GameObject& object) { return Register(Element::Headline, object); }
    bool RegisterIconImageGameObject(GameObject& object) { return Register(Element::Icon, object); }
    bool RegisterCallToActionGameObject(GameObject& object) {
        return Register(Element::CallToAction, object);
    }
    bool RegisterAdvertiserTextGameObject(GameObject& object) {
        return Register(Element::Advertiser, object);
    }
    bool RegisterBodyTextGameObject(GameObject& object) { return Register(Element::Body, object); }
    // Answers how many objects were registered.
    int RegisterImageGameObjects(const std::vector<GameObject*>& objects);

    struct Registration {
        Element element;
        Handle<GameObject> object;
    };
    const std::vector<Registration>& Registrations() const { return _registrations; }
    bool IsRegistered(Element element) const;

    void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }

private:
    bool Register(Element element, GameObject& object);

    Content _content;
    std::vector<Registration> _registrations;
    bool _destroyed = false;
};

}  // namespace engine::sdk
