/*
 * Builds the content of test native ads and records which scene objects display it. TestCreative
 * picks one of the fixed text and colour sets and paints its pictures pixel by pixel; the
 * resulting content is moved into an ad. The registration calls then append element and object
 * pairs until the ad is destroyed, after which they are refused.
 */
#include "engine/sdk/AdmobNativeAd.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace engine::sdk {
namespace {

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A diagonal two-colour gradient with a lighter disc in the middle: plainly a placeholder picture.
std::shared_ptr<Texture2D> Picture(int width, int height, Color from, Color to) {
    auto texture = std::make_shared<Texture2D>(width, height);
    // For the 320 by 180 image the centre is (160, 90) and the disc's radius is 45, a quarter of
    // the shorter side.
    const float cx = width / 2.f, cy = height / 2.f, radius = std::min(width, height) / 4.f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mean of the two relative positions: 0 at pixel (0, 0), 0.5 at the centre, and
            // about 0.996 at (319, 179), so the end colour is nearly but not quite reached.
            const float t = (static_cast<float>(x) / width + static_cast<float>(y) / height) / 2.f;
            Color c = Mix(from, to, t);
            // Blending halfway to white keeps the gradient visible through the disc.
            if (std::hypot(x - cx, y - cy) < radius) c = Mix(c, Color::White(), 0.5f);
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return texture;
}

// The small "i" triangle in the corner of every native ad.
std::shared_ptr<Texture2D> AdChoicesLogo() {
    constexpr int size = 32;
    auto texture = std::make_shared<Texture2D>(size, size);
    const Color blue{0.f, 0.6f, 0.9f, 1.f};
    // Row y is filled from x = y to the end: row 0 gets 32 blue pixels, row 31 gets one. The other
    // pixels are not written.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (x >= y) texture->SetPixel(x, y, blue);
    texture->Apply();
    return texture;
}

struct Creative {
    const char* headline;
    const char* body;
    const char* callToAction;
    const char* advertiser;
    Color from, to;
};

const std::array<Creative, 3> kCreatives{{
    {"Test Ad: Block Builder Pro",
     "A native test ad from the stand-in network.",
     "Install",
     "Test Advertiser",
     {0.2f, 0.5f, 0.9f, 1.f},
     {0.1f, 0.8f, 0.6f, 1.f}},
    {"Test Ad: Pixel Farm",
     "Grow, build and share your farm.",
     "Open",
     "Stand-in Games",
     {0.9f, 0.5f, 0.2f, 1.f},
     {0.9f, 0.2f, 0.4f, 1.f}},
    {"Test Ad: Sky Islands",
     "Explore floating islands with friends.",
     "Play",
     "Test Studio",
     {0.5f, 0.3f, 0.8f, 1.f},
     {0.2f, 0.6f, 0.9f, 1.f}},
}};

}  // namespace

AdmobNativeAd::AdmobNativeAd(Content content) : _content(std::move(content)) {}

AdmobNativeAd::Content AdmobNativeAd::TestCreative(int variant) {
    // The sign is dropped and the rest wraps round the three entries: variants 4 and -4 both give
    // index 1.
    const Creative& c = kCreatives[static_cast<std::size_t>(std::abs(variant)) % kCreatives.size()];
    Content content;
    content.headline = c.headline;
    content.body = c.body;
    content.callToAction = c.callToAction;
    content.advertiser = c.advertiser;
    content.images.push_back(Picture(320, 180, c.from, c.to));
    // The colours are swapped, so the icon stands out from the large image of the same creative.
    content.icon = Picture(96, 96, c.to, c.from);
    content.adChoicesLogo = AdChoicesLogo();
    return content;
}

bool AdmobNativeAd::Register(Element element, GameObject& object) {
    if (_destroyed) return false;
    // Repeats are not filtered: registering the same object twice adds two entries.
    _registrations.push_back({element, Handle<GameObject>(&object)});
    return true;
}

// Null entries are skipped and not counted; after Destroy the answer is 0.
int AdmobNativeAd::RegisterImageGameObjects(const std::vector<GameObject*>& objects) {
    int count = 0;
    for (GameObject* object : objects)
        if (object && Register(Element::Image, *object)) ++count;
    return count;
}

bool AdmobNativeAd::IsRegistered(Element element) const {
    // Looks at the element alone; it does not check whether the registered object still exists.
    return std::any_of(_registrations.begin(), _registrations.end(),
                       [element](const Registration& r) { return r.element == element; });
}

}  // namespace engine::sdk
