#pragma once
// Makes category cards: an injected copy of the card template under the given parent, inactive.

#include "engine/di/Container.h"
#include "engine/di/Dependencies.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "screens/category_addon_list/CategoryCardView.h"

namespace screens {

class CategoryCardViewFactory {
public:
    using Inject = engine::Dependencies<engine::Container&, engine::Handle<CategoryCardView>>;
    CategoryCardViewFactory(engine::Container& diContainer, engine::Handle<CategoryCardView> buttonTemplate)
        : _diContainer(&diContainer), _buttonTemplate(std::move(buttonTemplate)) {}

    engine::Handle<CategoryCardView> Create(engine::GameObject& parent) {
        engine::Handle<CategoryCardView> card = _diContainer->InstantiateTemplate(*_buttonTemplate, &parent);
        card->gameObject().SetActive(false);
        return card;
    }

private:
    engine::Container* _diContainer;  // the container outlives everything it makes
    engine::Handle<CategoryCardView> _buttonTemplate;
};

}  // namespace screens
