#pragma once
// Makes the links of the text on its object clickable: a click on a link opens the link's id as a
// URL with the platform's opener. Only web links (http, https) and store links (market) open; any
// other scheme is refused, so that text from outside cannot start arbitrary handlers.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

namespace ui {

class LinkInText : public engine::ComponentT<LinkInText>, public engine::IPointerClickHandler {
public:

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Whether the URL's scheme is one that may be opened.
    static bool IsAllowedUrl(const std::string& url);

private:
    engine::Ref<engine::Text> _text{this, "text"};
};

}  // namespace ui
