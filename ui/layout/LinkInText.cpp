/*
 * Takes a pointer click through to the platform's URL opener. The click is first matched against
 * the text's links, and a link found there must pass the scheme check before it is opened. A click
 * without a text widget or beside the links does nothing, and a refused link is logged.
 */
#include "ui/layout/LinkInText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace ui {

void LinkInText::Awake() {
    // A text set in the template wins over the one on this object.
    if (!_text) _text = gameObject().GetComponent<engine::Text>();
}

bool LinkInText::IsAllowedUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = scheme == "http" || scheme == "https";
    // Web links need a host after "//"; the store scheme names its page directly (market://details?id=...).
    if (web) return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
    // "market:" alone has size 7 and its colon at 6, so it fails 7 > 7 and is refused.
    return scheme == "market" && url.size() > colon + 1;
}

void LinkInText::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::Text* text = _text.TryGet();
    if (!text) return;
    const auto link = text->FindLinkAt(eventData.position, eventData.pressEventCamera);
    if (!link) return;
    if (!IsAllowedUrl(*link)) {
        engine::Log::Warning("A link that is not a web or store address was not opened: " + *link);
        return;
    }
    engine::UrlOpener::Open(*link);
}

}  // namespace ui
